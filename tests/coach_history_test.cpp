/*
 * Checks the file that keeps finished questions: where it lies, how a question becomes a line of
 * ten tab-separated fields, how lines are read back, and which files and folders are refused.
 * HistoryLine makes the text, HistoryLog::Open prepares the file and append adds to it, and
 * ReadHistory turns it into entries plus counts of skipped and future lines. The file tests work
 * in a temporary folder of their own, and several read the bytes back directly to see exactly what
 * was written. Others use a second process or a second open log, since runs may share one file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "coach/history.h"
#include "console/file_descriptor.h"
#include "support/other_user.h"
#include "support/result_text.h"

namespace el {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1798055491;  // 2026-12-23T19:51:31Z

GrammarTables Tables() {
  GrammarTables tables;
  LoadGrammarTables(tables);
  return tables;
}

// Gives each test an empty temporary folder. The two folders above the history file are named in
// the path but not made, so a test can see whether opening the log makes them.
struct CoachHistoryFile : ::testing::Test {
  GrammarTables tables = Tables();
  fs::path folder;
  std::string path;

  CoachHistoryFile() {
    std::string pattern = (fs::temp_directory_path() / "el-history-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so it needs the string's own
    // writable buffer and not c_str().
    folder = ::mkdtemp(pattern.data());
    path = (folder / "state" / "endungslehrer" / "history.tsv").string();
  }
  ~CoachHistoryFile() override {
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor, where an escaping exception would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  // Replaces the whole file and makes its folders first. Binary mode keeps the bytes as given, so
  // torn lines and CR LF reach the reader unchanged.
  void write(std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// "mit dem guten Mann", finished at kNow.
FinishedQuestion DativeMan() {
  FinishedQuestion q;
  q.question = {{ArticleType::Definite, Case::Dative, GenderColumn::Masculine}, 1, 1};
  q.noun = "Mann";
  q.adjective = "gut";
  q.answer = "dem guten";
  q.wrong = 2;
  // 4.25 is exact in binary and lies halfway between two tenths, so it settles how ties are
  // written: the line says 4.3.
  q.seconds = 4.25;
  q.time = kNow;
  return q;
}

std::string Header() {
  return std::string(kHistoryHeader) + "\n";
}

TEST(CoachHistoryLocation, FollowsXdgStateHomeThenHome) {
  struct Case {
    const char* stateHome;
    const char* home;
    const char* path;
    const char* problem;
  };
  // A state home that is unset, empty or relative is passed over in favour of HOME. HOME itself
  // has no fallback: unset or empty gives one problem, a relative path another.
  const Case cases[] = {
      {"/var/state", "/home/anna", "/var/state/endungslehrer/history.tsv", ""},
      {nullptr, "/home/anna", "/home/anna/.local/state/endungslehrer/history.tsv", ""},
      {"", "/home/anna", "/home/anna/.local/state/endungslehrer/history.tsv", ""},
      {"state", "/home/anna", "/home/anna/.local/state/endungslehrer/history.tsv", ""},
      {"state", nullptr, "", "HOME is not set, so there is no place for the history"},
      {nullptr, "", "", "HOME is not set, so there is no place for the history"},
      {nullptr, "anna", "", "HOME is not an absolute path, so there is no place for the history"},
  };
  for (const Case& c : cases) {
    const HistoryLocation location = HistoryLocationFrom(c.stateHome, c.home);
    EXPECT_EQ(location ? *location : "", c.path);
    EXPECT_EQ(location ? "" : location.problem(), c.problem);
  }
}

TEST(CoachHistoryLine, IsTheTenFieldsInUtf8) {
  EXPECT_EQ(HistoryLine(DativeMan()),
            "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3\n");
  FinishedQuestion q = DativeMan();
  q.question = {{ArticleType::Ihr, Case::Genitive, GenderColumn::Plural}, 8, 9, Number::Plural};
  q.noun = "M\x84user";
  q.adjective = "gro\xE1";
  // The names are in code page 437, where \xE1 is the sharp s and \x84 the a umlaut. The literal
  // is split because the e of "en" is a hex digit and would be read as part of the escape.
  q.answer =
      "ihrer gro\xE1"
      "en";
  q.wrong = 0;
  q.shown = true;
  // 0.04 seconds rounds down to 0.0, so a very quick answer still has its digit before and after
  // the point.
  q.seconds = 0.04;
  // A leap day in a year divisible by 100 and by 400, the case that a simpler calendar rule gets
  // wrong.
  q.time = 951782400;  // 2000-02-29
  EXPECT_EQ(HistoryLine(q),
            "2000-02-29T00:00:00Z\tihr\tgen\tpl\tM\xC3\xA4user\tgro\xC3\x9F\t"
            "ihrer gro\xC3\x9F"
            "en\t0\t1\t0.0\n");
}

TEST(CoachHistoryLine, ReadsBackWhatWasWritten) {
  HistoryParser parser;
  for (int index = 0; index < kGrammarCells; ++index) {
    FinishedQuestion q = DativeMan();
    q.question.cell = CellAt(index);
    // The step of 7919 seconds gives each line its own time and spreads the lines over many days
    // and hours.
    q.time = kNow - index * 7919;
    q.wrong = index % 3;
    q.shown = index % 5 == 0;
    // The cell's index doubles as the tenths of a second: cell 47 is written as 4.7 and must come
    // back as 47, the last field of the entry.
    q.seconds = index / 10.0;
    std::string line = HistoryLine(q);
    ASSERT_EQ(line.back(), '\n');
    // The parser takes a line without its line feed, while HistoryLine ends with one.
    line.pop_back();
    // The row without a determiner has no plural, which no line names.
    if (!IsCell(CellAt(index))) {
      EXPECT_EQ(parser.parse(line), std::nullopt) << line;
      continue;
    }
    EXPECT_EQ(parser.parse(line), (HistoryEntry{q.time, index, q.wrong, q.shown, index})) << line;
  }
}

TEST(CoachHistoryLine, DamagedLinesDoNotParse) {
  HistoryParser parser;
  const std::string good =
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3";
  // The undamaged line must parse first. Each line below differs from it in form or in a field, so
  // its refusal can be put down to that difference.
  ASSERT_TRUE(parser.parse(good));
  // The seconds need a digit before the point and exactly one after it, so 4, .3 and 4.25 are all
  // refused. This also catches a line torn just after the point.
  const char* damaged[] = {
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0",      // torn
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.",  // torn
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3\t",
      "2026-12-23T19:51:31Z der/die/das dat m Mann gut dem guten 2 0 4.3",
      "",
      "2026-13-01T00:00:00Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-02-29T00:00:00Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23 19:51:31\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "1969-12-31T23:59:59Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T24:00:00Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tdie\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",  // unknown label
      "2026-12-23T19:51:31Z\tIHR\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat.\tm\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tmasc\tMann\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\t\tgut\tdem guten\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\t\t2\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t-1\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\ttwo\t0\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t2\t4.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.25",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t.3",
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4,3",
  };
  for (const char* line : damaged) EXPECT_FALSE(parser.parse(line)) << line;
}

TEST_F(CoachHistoryFile, ReadingSkipsAndCountsWhatDoesNotParse) {
  const std::string line =
      "2026-12-23T19:51:31Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n";
  write(Header() + line + "2026-12-23T19:51:31Z\tkein\tnom\n" +  // torn, then written on
        line + Header() +                                        // a second run's header
        std::string(5000, 'x') + "\n" +                          // not a line of ours
        "2026-12-23T19:51:31Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\r\n" +
        // A second after now, and a year on: whole lines, from a clock that
        // was set back since, counted apart.
        "2026-12-23T19:51:32Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n" +
        "2027-12-23T19:51:31Z\tkein\tnom\tn\tKind\tnett\tkein nettes\t0\t0\t2.0\n" +
        "2026-12-23T19:51:31Z\tkein\tnom\tn\tKind\tnett\tkein");  // torn at the end
  const Result<History> history = ReadHistory(path, kNow);
  EXPECT_TRUE(history);
  // The three are the two plain lines and the one ended by CR LF. Their time equals kNow, which
  // still counts as past; one second more is the future.
  EXPECT_EQ(history->entries.size(), 3u);
  // Skipped are the line torn in the middle, the 5000 letters and the torn end. The repeated
  // header is passed over without being counted.
  EXPECT_EQ(history->skipped, 3);
  EXPECT_EQ(history->future, 2);
  for (const HistoryEntry& entry : history->entries)
    EXPECT_EQ(entry.cell, DenseIndex({ArticleType::Kein, Case::Nominative, GenderColumn::Neuter}));
}

TEST_F(CoachHistoryFile, ManyLinesAcrossReadChunks) {
  std::string text = Header();
  FinishedQuestion q = DativeMan();
  std::vector<int> cells;
  for (int index = 0; index < kGrammarCells; ++index) {
    // Places that are no cell are left out, since their lines do not parse and would upset the
    // count.
    if (IsCell(CellAt(index))) cells.push_back(index);
  }
  const auto cellOf = [&](int i) { return cells[static_cast<std::size_t>(i) % cells.size()]; };
  for (int i = 0; i < 20000; ++i) {
    q.question.cell = CellAt(cellOf(i));
    // Times run backwards from kNow, so no line lies in the future. The comparison by index below
    // then also shows that entries keep the file's order and are not sorted by time.
    q.time = kNow - i;
    text += HistoryLine(q);
  }
  write(text);
  const Result<History> history = ReadHistory(path, kNow);
  // This has to stop the test on failure, because the loop below indexes the entries without
  // checking.
  ASSERT_EQ(history->entries.size(), 20000u);
  EXPECT_EQ(history->skipped, 0);
  for (int i = 0; i < 20000; ++i) {
    EXPECT_EQ(history->entries[i].cell, cellOf(i));
    EXPECT_EQ(history->entries[i].time, kNow - i);
  }
}

TEST_F(CoachHistoryFile, MissingFileIsAnEmptyHistory) {
  // Neither the file nor its folders exist here, and that is a success with nothing in it, as on a
  // first run, not a failure.
  const Result<History> history = ReadHistory(path, kNow);
  EXPECT_TRUE(history->entries.empty());
  EXPECT_EQ(history->skipped, 0);
  EXPECT_TRUE(history);
}

TEST_F(CoachHistoryFile, LogCreatesPrivateFoldersAndFileWithItsHeader) {
  // Under this mask ordinary creation would give folders 755 and files 644, so the stricter rights
  // checked below must come from the log itself. The old mask is put back because it belongs to
  // the whole process.
  const mode_t old = ::umask(022);
  {
    Result<HistoryLog> log = HistoryLog::Open(path);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->append(HistoryLine(DativeMan())));
  }
  ::umask(old);
  EXPECT_EQ(read(), Header() + HistoryLine(DativeMan()));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const fs::path& made : {folder / "state", folder / "state" / "endungslehrer"}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  // A later run appends, without a second header.
  {
    Result<HistoryLog> log = HistoryLog::Open(path);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->append(HistoryLine(DativeMan())));
  }
  EXPECT_EQ(read(), Header() + HistoryLine(DativeMan()) + HistoryLine(DativeMan()));
}

TEST_F(CoachHistoryFile, AfterATornLineTheNextLineStartsOnItsOwn) {
  const std::string line = HistoryLine(DativeMan());
  write(Header() + line + line.substr(0, 30));
  {
    Result<HistoryLog> log = HistoryLog::Open(path);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->append(line));
    EXPECT_TRUE(log->append(line));
  }
  // The first append ends the torn line with a line feed before its own text; the second finds a
  // whole line and adds none. The fragment stays in the file and costs the reader one skipped
  // line.
  EXPECT_EQ(read(), Header() + line + line.substr(0, 30) + "\n" + line + line);
  const Result<History> history = ReadHistory(path, kNow);
  EXPECT_EQ(history->entries.size(), 3u);
  EXPECT_EQ(history->skipped, 1);
}

TEST_F(CoachHistoryFile, TwoRunsAppendingAtOnceKeepEveryLine) {
  constexpr int kLines = 3000;
  pid_t runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = ::fork();
    ASSERT_GE(runs[run], 0);
    if (runs[run] == 0) {
      // Each child opens the log itself, so the two also compete to create the folders and the
      // file. A header written twice would not show below, as the reader does not count it.
      Result<HistoryLog> log = HistoryLog::Open(path);
      FinishedQuestion q = DativeMan();
      int failures = log ? 0 : 1;
      for (int i = 0; log && i < kLines; ++i) {
        // The first run writes cells 0 to 49 and the second 100 to 149, so comparing with 100
        // tells afterwards whose line it was.
        q.question.cell = CellAt(run * 100 + i % 50);
        failures += log->append(HistoryLine(q)) ? 0 : 1;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t run : runs) {
    int status = 0;
    // Both children must have ended before the file is read, or lines still to come would be
    // missing from the count.
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Result<History> history = ReadHistory(path, kNow);
  EXPECT_EQ(history->skipped, 0);
  ASSERT_EQ(history->entries.size(), 2u * kLines);
  int fromFirst = 0;
  for (const HistoryEntry& entry : history->entries) fromFirst += entry.cell < 100 ? 1 : 0;
  EXPECT_EQ(fromFirst, kLines);
}

// Each kind of file that must not be used as the history, with the words
// its reason gives.
struct Unusable {
  // The name of the case, which becomes part of the test's name and so may hold only letters and
  // digits.
  const char* what;
  // A plain function pointer, so the lambdas given for it cannot capture anything; the path comes
  // in as the argument.
  void (*make)(const std::string& path);
  const char* reason;
};

class CoachUnusableHistory : public CoachHistoryFile,
                             public ::testing::WithParamInterface<Unusable> {};

TEST_P(CoachUnusableHistory, IsNeitherReadNorWrittenAndSaysWhy) {
  fs::create_directories(fs::path(path).parent_path());
  GetParam().make(path);
  const Result<History> history = ReadHistory(path, kNow);
  // Reader and log must give the same reason and differ only in their ending, which tells whether
  // the old history or the new lines are lost.
  EXPECT_EQ(FailureOf(history), path + ": " + GetParam().reason + "; the history was not read");
  EXPECT_EQ(FailureOf(HistoryLog::Open(path)),
            path + ": " + GetParam().reason + "; the history is not kept");
}

// The link leads to a file with a proper header, so the link alone is the reason for refusal.
// Opening a pipe to read normally waits for a writer, so a refusal that came too late would hang
// the test.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CoachUnusableHistory,
    ::testing::Values(
        Unusable{"Link",
                 [](const std::string& p) {
                   std::ofstream(p + ".real") << Header();
                   fs::create_symlink(p + ".real", p);
                 },
                 "is a symbolic link"},
        Unusable{"Pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                 "a named pipe, not a file"},
        Unusable{"Folder", [](const std::string& p) { fs::create_directory(p); },
                 "a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CoachHistoryFile, AFileOfAnotherUserIsNotUsed) {
  write(Header());
  // Giving a file away takes privileges, so for an ordinary user the call fails and the test is
  // skipped. The number need not belong to an account.
  if (::chown(path.c_str(), 4321, 4321) != 0)
    GTEST_SKIP() << "files can only be given away by root";
  EXPECT_EQ(FailureOf(ReadHistory(path, kNow)),
            path + ": belongs to another user; the history was not read");
  Result<HistoryLog> log = HistoryLog::Open(path);
  EXPECT_EQ(FailureOf(log), path + ": belongs to another user; the history is not kept");
}

TEST_F(CoachHistoryFile, AFolderThatCannotBeMadeIsReported) {
  // A file where a folder of the path should be: no one can make the folder.
  std::ofstream((folder / "state").string()) << "";
  // The message names the folder that could not be made, not the history file below it.
  EXPECT_EQ(FailureOf(HistoryLog::Open(path)),
            (folder / "state").string() + ": Not a directory; the history is not kept");
}

TEST_F(CoachHistoryFile, AReadOnlyFolderIsReported) {
  fs::create_directories(fs::path(path).parent_path());
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  Result<HistoryLog> log = HistoryLog::Open(path);
  // The rights are restored before any check or skip can leave the test, so that the fixture can
  // remove the folder.
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  EXPECT_EQ(FailureOf(log), path + ": Permission denied; the history is not kept");
}

// Places for the history that another user, nobody, prepared or could
// change: each is refused with its reason, and nothing of that user's or of
// another program's is written. Run as root, as a learner running the drill
// with sudo would; skipped otherwise.
struct CoachHistoryOfAnotherUser : CoachHistoryFile {
  uid_t nobody = 0;
  gid_t nobodyGroup = 0;
  // A skip in SetUp also keeps the test's body from running, so the tests below can rely on being
  // root and on both ids being set.
  void SetUp() override {
    const std::optional<OtherUser> user = NobodyForRoot();
    if (!user) GTEST_SKIP() << "needs root and the user nobody";
    nobody = user->uid;
    nobodyGroup = user->gid;
  }
  fs::path state() const { return folder / "state"; }
  // A folder of nobody's that anyone may write to.
  void nobodysFolder(const fs::path& at) {
    // Missing parents are made too, but they stay root's: just the last folder is handed to
    // nobody. The rights are set after the change of owner.
    fs::create_directories(at);
    ASSERT_EQ(::chown(at.c_str(), nobody, nobodyGroup), 0);
    fs::permissions(at, fs::perms::all);
  }
  std::string contents(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Takes the reason without its ending and tries both ways in, reading first and then opening the
  // log.
  void expectRefused(const std::string& reason) {
    const Result<History> history = ReadHistory(path, kNow);
    EXPECT_EQ(FailureOf(history), reason + "; the history was not read");
    EXPECT_EQ(FailureOf(HistoryLog::Open(path)), reason + "; the history is not kept");
  }
};

TEST_F(CoachHistoryOfAnotherUser, ALinkOfAnotherUserBelowTheStateRootIsNotFollowed) {
  // nobody's state root, with nobody's link where the folder belongs,
  // leading to another program's folder of root's.
  nobodysFolder(state());
  const fs::path other = folder / "other-app";
  fs::create_directories(other);
  // The other program's file has a valid header, so its contents would pass and only the owner of
  // the link can cause the refusal.
  std::ofstream(other / "history.tsv") << Header();
  fs::create_symlink(other, state() / "endungslehrer");
  // lchown changes the owner of the link itself; chown would follow it and give away the folder
  // behind it.
  ASSERT_EQ(::lchown((state() / "endungslehrer").c_str(), nobody, nobodyGroup), 0);
  expectRefused((state() / "endungslehrer").string() + ": a link that belongs to another user");
  EXPECT_EQ(contents(other / "history.tsv"), Header());
}

TEST_F(CoachHistoryOfAnotherUser, AFolderOfAnotherUserIsNotUsedEvenOpenToAll) {
  nobodysFolder(state() / "endungslehrer");
  expectRefused((state() / "endungslehrer").string() + ": belongs to another user");
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(CoachHistoryOfAnotherUser, NoFolderIsMadeUnderAHomeOfAnotherUser) {
  // Root with nobody's HOME, as sudo may keep it.
  const fs::path home = folder / "home";
  nobodysFolder(home);
  // With no state home the path starts with .local, which does not exist yet, so the first folder
  // to be made would lie directly in nobody's home.
  path = *HistoryLocationFrom(nullptr, home.c_str());
  Result<HistoryLog> log = HistoryLog::Open(path);
  EXPECT_EQ(FailureOf(log), home.string() +
                                ": belongs to another user, so no folder is made in it; the "
                                "history is not kept");
  EXPECT_FALSE(fs::exists(home / ".local"));
  // Nor in nobody's state root: the history's folder would be root's there.
  nobodysFolder(state());
  path = (state() / "endungslehrer" / "history.tsv").string();
  EXPECT_EQ(FailureOf(HistoryLog::Open(path)),
            state().string() +
                ": belongs to another user, so no folder is made in it; the history is not kept");
  EXPECT_FALSE(fs::exists(state() / "endungslehrer"));
}

TEST_F(CoachHistoryFile, AFileWithAnotherNameOrContentsIsNotTheHistory) {
  struct Case {
    const char* what;
    std::string contents;
    bool hardLink;
    const char* reason;
  };
  const Case cases[] = {
      {"a hard link to a configuration file", "colour=1\n", true,
       "has more than one name (a hard link), so it may be another file"},
      {"a hard link to a history", Header(), true,
       "has more than one name (a hard link), so it may be another file"},
      {"another program's history", "2026-12-23\tmain.cpp\n", false,
       "does not begin with the history's header line, so it is another file"},
      {"a torn header", std::string(kHistoryHeader.substr(0, 12)), false,
       "does not begin with the history's header line, so it is another file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the state folder. This must come before other.conf is written,
    // because after a hard link case both names still share one file.
    fs::remove_all(folder / "state");
    const fs::path other = folder / "other.conf";
    std::ofstream(other, std::ios::binary) << c.contents;
    fs::create_directories(fs::path(path).parent_path());
    // A hard link leaves the file with two names, whereas a rename leaves it one, so the renamed
    // cases reach the check of the contents. The link to a proper history shows that a good header
    // does not make up for a second name.
    if (c.hardLink) {
      fs::create_hard_link(other, path);
    } else {
      fs::rename(other, path);
    }
    EXPECT_EQ(FailureOf(ReadHistory(path, kNow)),
              path + ": " + c.reason + "; the history was not read");
    Result<HistoryLog> log = HistoryLog::Open(path);
    EXPECT_EQ(FailureOf(log), path + ": " + c.reason + "; the history is not kept");
    // Refusing must leave the bytes alone: no header is added to the foreign file and the torn one
    // is not completed.
    EXPECT_EQ(read(), c.contents);
  }
  // A header ended by CR LF, as an editor may save it, is the history's.
  write(std::string(kHistoryHeader) + "\r\n");
  EXPECT_TRUE(HistoryLog::Open(path));
}

TEST_F(CoachHistoryFile, TheUsersOwnLinkToTheFolderIsFollowed) {
  // As a dotfile manager keeps it.
  const fs::path kept = folder / "dotfiles" / "endungslehrer";
  fs::create_directories(kept);
  fs::create_directories(folder / "state");
  // The link's target is relative and is resolved from the folder that holds the link, so it leads
  // from state up to dotfiles.
  fs::create_directory_symlink("../dotfiles/endungslehrer", folder / "state" / "endungslehrer");
  {
    Result<HistoryLog> log = HistoryLog::Open(path);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->append(HistoryLine(DativeMan())));
  }
  EXPECT_EQ(ReadHistory(path, kNow)->entries.size(), 1u);
  // The file has to be in the folder the link leads to, which shows that the link was followed and
  // not replaced.
  EXPECT_TRUE(fs::is_regular_file(kept / "history.tsv"));
}

TEST_F(CoachHistoryFile, ALineTornByAnotherRunAfterThisOneOpenedIsNotJoined) {
  const std::string line = HistoryLine(DativeMan());
  write(Header());
  Result<HistoryLog> first = HistoryLog::Open(path);
  Result<HistoryLog> second = HistoryLog::Open(path);
  // Both logs were opened while the file ended in a whole line, so what they saw then is out of
  // date once the fragment is added. The end of the file has to be looked at for each append.
  ASSERT_TRUE(first && second);
  // Another run, its disk full, leaves a torn line after both opened.
  std::ofstream(path, std::ios::binary | std::ios::app) << line.substr(0, 30);
  EXPECT_TRUE(first->append(line));
  // A run that opened the file while it ended in a torn line, once another
  // has ended it, adds no empty line.
  EXPECT_TRUE(second->append(line));
  // One line feed ends the fragment. The first append supplies it, and the second finds a finished
  // line, so no empty line appears between the two.
  EXPECT_EQ(read(), Header() + line.substr(0, 30) + "\n" + line + line);
  const Result<History> history = ReadHistory(path, kNow);
  EXPECT_EQ(history->entries.size(), 2u);
  EXPECT_EQ(history->skipped, 1);
}

TEST_F(CoachHistoryFile, TheAppendLockIsHeldOnlyForTheAppend) {
  const std::string line = HistoryLine(DativeMan());
  Result<HistoryLog> log = HistoryLog::Open(path);
  ASSERT_TRUE(log);
  EXPECT_TRUE(log->append(line));
  // Between appends another run can take the lock at once.
  {
    // A lock taken with flock belongs to the open file, not to the process, so a descriptor opened
    // anew competes with the log's even inside this test.
    const FileDescriptor other(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(other.isOpen());
    // With LOCK_NB the call fails at once if the log still holds the lock, instead of waiting for
    // it.
    EXPECT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
  }
  // A run that died holding it leaves it free.
  const pid_t run = ::fork();
  ASSERT_GE(run, 0);
  if (run == 0) {
    // The child locks a descriptor of its own and exits without unlocking; the system drops the
    // lock when it closes the dead process's files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ::_exit(fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 0 : 1);
  }
  int status = 0;
  // Waiting for the child first makes sure it is gone when the next append asks for the lock.
  ASSERT_EQ(::waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(log->append(line));
  EXPECT_EQ(read(), Header() + line + line);
  // A run stopped while it holds the lock (here: held to the test's end)
  // delays the line a little, but neither loses it nor hangs.
  FileDescriptor stopped(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_TRUE(stopped.isOpen());
  ASSERT_EQ(::flock(stopped.get(), LOCK_EX | LOCK_NB), 0);
  // The lock is still held here, so the append must stop waiting at some point and write all the
  // same.
  EXPECT_TRUE(log->append(line));
  stopped.reset();
  EXPECT_EQ(read(), Header() + line + line + line);
}

TEST(CoachHistoryLine, WrongLettersAreCappedWhereverTheyComeFrom) {
  FinishedQuestion q = DativeMan();
  q.wrong = 123456;
  std::string line = HistoryLine(q);
  // The cap of 9999 applies on writing, and the parser below applies it again on reading, so a
  // larger count is lowered and the line is not refused.
  EXPECT_NE(line.find("\t9999\t0\t"), std::string::npos) << line;
  // A line edited by hand to a count no learner types reads as the cap.
  HistoryParser parser;
  line = "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t999999999\t0\t4.3";
  ASSERT_TRUE(parser.parse(line));
  EXPECT_EQ(parser.parse(line)->wrong, kMostWrongLetters);
}

TEST(CoachHistoryLine, OnlyTimesTheReaderTakesCanBeWritten) {
  EXPECT_FALSE(IsHistoryTime(-1));
  EXPECT_TRUE(IsHistoryTime(0));
  EXPECT_TRUE(IsHistoryTime(253402300799));  // 9999-12-31T23:59:59Z
  // One second later the year would need five digits, which the fixed form of the time has no room
  // for.
  EXPECT_FALSE(IsHistoryTime(253402300800));
  HistoryParser parser;
  // Both ends of the range and an ordinary time go through writing and reading, so what
  // IsHistoryTime accepts there is also what the parser takes.
  for (std::int64_t time : {std::int64_t{0}, kNow, std::int64_t{253402300799}}) {
    FinishedQuestion q = DativeMan();
    q.time = time;
    std::string line = HistoryLine(q);
    line.pop_back();
    ASSERT_TRUE(parser.parse(line)) << line;
    EXPECT_EQ(parser.parse(line)->time, time);
  }
}

}  // namespace
}  // namespace el
