#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "coach/history.h"

namespace el {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1798055491;  // 2026-12-23T19:51:31Z

GrammarTables Tables() {
  GrammarTables tables;
  LoadGrammarTables(tables);
  return tables;
}

struct CoachHistoryFile : ::testing::Test {
  GrammarTables tables = Tables();
  fs::path folder;
  std::string path;

  CoachHistoryFile() {
    std::string pattern = (fs::temp_directory_path() / "el-history-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    path = (folder / "state" / "endungslehrer" / "history.tsv").string();
  }
  ~CoachHistoryFile() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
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
  q.question = {{1, 3, 1}, 1, 1, 1};
  q.noun = "Mann";
  q.adjective = "gut";
  q.answer = "dem guten";
  q.wrong = 2;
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
    EXPECT_EQ(location.path, c.path);
    EXPECT_EQ(location.problem, c.problem);
  }
}

TEST(CoachHistoryLine, IsTheTenFieldsInUtf8) {
  const GrammarTables tables = Tables();
  EXPECT_EQ(HistoryLine(tables, DativeMan()),
            "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3\n");
  FinishedQuestion q = DativeMan();
  q.question = {{8, 4, 4}, 8, 9, 2};
  q.noun = "M\x84user";
  q.adjective = "gro\xE1";
  q.answer =
      "ihrer gro\xE1"
      "en";
  q.wrong = 0;
  q.shown = true;
  q.seconds = 0.04;
  q.time = 951782400;  // 2000-02-29
  EXPECT_EQ(HistoryLine(tables, q),
            "2000-02-29T00:00:00Z\tihr\tgen\tpl\tM\xC3\xA4user\tgro\xC3\x9F\t"
            "ihrer gro\xC3\x9F"
            "en\t0\t1\t0.0\n");
}

TEST(CoachHistoryLine, ReadsBackWhatWasWritten) {
  const GrammarTables tables = Tables();
  HistoryParser parser(tables);
  for (int index = 0; index < kGrammarCells; ++index) {
    FinishedQuestion q = DativeMan();
    q.question.cell = CellAt(index);
    q.time = kNow - index * 7919;
    q.wrong = index % 3;
    q.shown = index % 5 == 0;
    q.seconds = index / 10.0;
    std::string line = HistoryLine(tables, q);
    ASSERT_EQ(line.back(), '\n');
    line.pop_back();
    EXPECT_EQ(parser.parse(line), (HistoryEntry{q.time, index, q.wrong, q.shown, index})) << line;
  }
}

TEST(CoachHistoryLine, DamagedLinesDoNotParse) {
  const GrammarTables tables = Tables();
  HistoryParser parser(tables);
  const std::string good =
      "2026-12-23T19:51:31Z\tder/die/das\tdat\tm\tMann\tgut\tdem guten\t2\t0\t4.3";
  ASSERT_TRUE(parser.parse(good));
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
  const History history = ReadHistory(path, tables, kNow);
  EXPECT_FALSE(history.problem);
  EXPECT_EQ(history.entries.size(), 3u);
  EXPECT_EQ(history.skipped, 3);
  EXPECT_EQ(history.future, 2);
  for (const HistoryEntry& entry : history.entries) EXPECT_EQ(entry.cell, DenseIndex({4, 1, 3}));
}

TEST_F(CoachHistoryFile, ManyLinesAcrossReadChunks) {
  std::string text = Header();
  FinishedQuestion q = DativeMan();
  for (int i = 0; i < 20000; ++i) {
    q.question.cell = CellAt(i % kGrammarCells);
    q.time = kNow - i;
    text += HistoryLine(tables, q);
  }
  write(text);
  const History history = ReadHistory(path, tables, kNow);
  ASSERT_EQ(history.entries.size(), 20000u);
  EXPECT_EQ(history.skipped, 0);
  for (int i = 0; i < 20000; ++i) {
    EXPECT_EQ(history.entries[i].cell, i % kGrammarCells);
    EXPECT_EQ(history.entries[i].time, kNow - i);
  }
}

TEST_F(CoachHistoryFile, MissingFileIsAnEmptyHistory) {
  const History history = ReadHistory(path, tables, kNow);
  EXPECT_TRUE(history.entries.empty());
  EXPECT_EQ(history.skipped, 0);
  EXPECT_FALSE(history.problem);
}

TEST_F(CoachHistoryFile, LogCreatesPrivateFoldersAndFileWithItsHeader) {
  const mode_t old = ::umask(022);
  {
    HistoryLog log(path);
    EXPECT_FALSE(log.problem());
    EXPECT_FALSE(log.append(HistoryLine(tables, DativeMan())));
  }
  ::umask(old);
  EXPECT_EQ(read(), Header() + HistoryLine(tables, DativeMan()));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const fs::path& made : {folder / "state", folder / "state" / "endungslehrer"}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  // A later run appends, without a second header.
  {
    HistoryLog log(path);
    EXPECT_FALSE(log.append(HistoryLine(tables, DativeMan())));
  }
  EXPECT_EQ(read(), Header() + HistoryLine(tables, DativeMan()) + HistoryLine(tables, DativeMan()));
}

TEST_F(CoachHistoryFile, AfterATornLineTheNextLineStartsOnItsOwn) {
  const std::string line = HistoryLine(tables, DativeMan());
  write(Header() + line + line.substr(0, 30));
  {
    HistoryLog log(path);
    EXPECT_FALSE(log.append(line));
    EXPECT_FALSE(log.append(line));
  }
  EXPECT_EQ(read(), Header() + line + line.substr(0, 30) + "\n" + line + line);
  const History history = ReadHistory(path, tables, kNow);
  EXPECT_EQ(history.entries.size(), 3u);
  EXPECT_EQ(history.skipped, 1);
}

TEST_F(CoachHistoryFile, TwoRunsAppendingAtOnceKeepEveryLine) {
  constexpr int kLines = 3000;
  pid_t runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = ::fork();
    ASSERT_GE(runs[run], 0);
    if (runs[run] == 0) {
      HistoryLog log(path);
      FinishedQuestion q = DativeMan();
      int failures = log.problem() ? 1 : 0;
      for (int i = 0; i < kLines; ++i) {
        q.question.cell = CellAt(run * 100 + i % 50);
        failures += log.append(HistoryLine(tables, q)) ? 1 : 0;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t run : runs) {
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const History history = ReadHistory(path, tables, kNow);
  EXPECT_EQ(history.skipped, 0);
  ASSERT_EQ(history.entries.size(), 2u * kLines);
  int fromFirst = 0;
  for (const HistoryEntry& entry : history.entries) fromFirst += entry.cell < 100 ? 1 : 0;
  EXPECT_EQ(fromFirst, kLines);
}

// Each kind of file that must not be used as the history, with the words
// its reason gives.
struct Unusable {
  const char* what;
  void (*make)(const std::string& path);
  const char* reason;
};

class CoachUnusableHistory : public CoachHistoryFile,
                             public ::testing::WithParamInterface<Unusable> {};

TEST_P(CoachUnusableHistory, IsNeitherReadNorWrittenAndSaysWhy) {
  fs::create_directories(fs::path(path).parent_path());
  GetParam().make(path);
  const History history = ReadHistory(path, tables, kNow);
  ASSERT_TRUE(history.problem);
  EXPECT_EQ(*history.problem, path + ": " + GetParam().reason + "; the history was not read");
  HistoryLog log(path);
  ASSERT_TRUE(log.problem());
  EXPECT_EQ(*log.problem(), path + ": " + GetParam().reason + "; the history is not kept");
  EXPECT_EQ(log.append(HistoryLine(tables, DativeMan())), log.problem());
}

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
  if (::chown(path.c_str(), 4321, 4321) != 0)
    GTEST_SKIP() << "files can only be given away by root";
  EXPECT_EQ(ReadHistory(path, tables, kNow).problem,
            path + ": belongs to another user; the history was not read");
  HistoryLog log(path);
  EXPECT_EQ(log.problem(), path + ": belongs to another user; the history is not kept");
}

TEST_F(CoachHistoryFile, AFolderThatCannotBeMadeIsReported) {
  // A file where a folder of the path should be: no one can make the folder.
  std::ofstream((folder / "state").string()) << "";
  HistoryLog log(path);
  ASSERT_TRUE(log.problem());
  EXPECT_EQ(*log.problem(), (folder / "state" / "endungslehrer").string() +
                                ": Not a directory; the history is not kept");
  EXPECT_TRUE(log.append(HistoryLine(tables, DativeMan())));
}

TEST_F(CoachHistoryFile, AReadOnlyFolderIsReported) {
  fs::create_directories(fs::path(path).parent_path());
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  HistoryLog log(path);
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  EXPECT_EQ(log.problem(), path + ": Permission denied; the history is not kept");
}

}  // namespace
}  // namespace el
