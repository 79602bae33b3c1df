#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "coach/history.h"
#include "coach/reason.h"
#include "e2e/expect_cells.h"
#include "e2e/pty_session.h"
#include "e2e/run_without_terminal.h"
#include "grammar/grammar_tables.h"

namespace el {
namespace {

namespace fs = std::filesystem;

// Only the nominative, feminine nouns and the definite article: one cell,
// every phrase "die" + adjective + "e" + noun. The beep on.
constexpr char kSettings[] = "1000\n0100\n10000000000\n010\n.0625\n";

// A folder for the coach's history, outside the program's own.
struct StateFolder {
  fs::path path;
  StateFolder() {
    std::string pattern = (fs::temp_directory_path() / "el-state-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~StateFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path history() const { return path / "endungslehrer" / "history.tsv"; }
  std::string read() const {
    std::ifstream in(history(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// Every line of a UTF-8 text, counted in characters, fits an 80-column
// terminal, and the text ends with a line end.
void ExpectLinesFit80Columns(const std::string& text) {
  std::size_t columns = 0;
  for (char byte : text) {
    if (byte == '\n') {
      columns = 0;
      continue;
    }
    const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continuation) ++columns;
    EXPECT_LE(columns, 80u) << text;
    if (columns > 80) return;
  }
  EXPECT_TRUE(text.ends_with('\n')) << text;
}

// From the evaluation on, the map of endings, then the exit box.
::testing::AssertionResult ReachExitBox(PtySession& session) {
  if (!session.waitForText(9, 25, "Results of Practice Session")) {
    return ::testing::AssertionFailure() << "no evaluation\n" << session.screenDump();
  }
  session.send(" ");
  if (!session.waitForText(1, 35, "Your endings")) {
    return ::testing::AssertionFailure() << "no map\n" << session.screenDump();
  }
  session.send(" ");
  if (!session.waitForText(8, 22, "Exit from program.")) {
    return ::testing::AssertionFailure() << "no exit box\n" << session.screenDump();
  }
  return ::testing::AssertionSuccess();
}

std::string Padded(std::string line) {
  line.resize(kReasonWidth, ' ');
  return line;
}

TEST(CoachMode, ARunOfTwentyWithReasonsTheMapAndTheHistoryThenStats) {
  StateFolder state;
  PtySession session({.adjdef = kSettings,
                      .arguments = {"--coach"},
                      .environment = {{"XDG_STATE_HOME", state.path.string()}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  session.send(" ");

  GrammarTables tables;
  LoadGrammarTables(tables);
  const GrammarCell cell{.genderColumn = GenderColumn::Feminine};
  for (int number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(session.waitForText(15, number >= 10 ? 39 : 40, std::to_string(number)))
        << session.screenDump();
    ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
    if (number == 1) {
      // A wrong determiner letter: the band says why, in its own colours.
      session.send("x");
      const ReasonLines why = ExplainLetter(tables, cell, {}, LetterKind::Determiner);
      ASSERT_TRUE(session.waitForText(23, 3, Padded(why.first))) << session.screenDump();
      EXPECT_EQ(session.text(24, 3, kReasonWidth), Padded(why.second));
      ExpectCells(session, {{23, 1, U' ', 15, 6},
                            {23, 3, static_cast<char32_t>(why.first[0]), 15, 6},
                            {24, 80, U' ', 15, 6},
                            {14, 49, U'_', 15, 1}});
      EXPECT_EQ(session.bells(), 1);
      // A wrong ending letter: the reason for the ending.
      session.send("diex");
      const ReasonLines ending = ExplainLetter(tables, cell, {}, LetterKind::Ending);
      ASSERT_TRUE(session.waitForText(24, 3, Padded(ending.second))) << session.screenDump();
    } else {
      session.send("die");
    }
    session.send("e");
    if (number == 1) {
      // After a wrong letter no praise word stands beside the reason; a key
      // ends the pause.
      ASSERT_TRUE(session.waitUntil([&] {
        return session.text(14, 49, 28).find('_') == std::string::npos;
      })) << session.screenDump();
      ASSERT_TRUE(session.waitForKeyWait()) << session.screenDump();
      EXPECT_EQ(session.text(21, 1, 80), std::string(80, ' '));
      EXPECT_EQ(session.text(24, 3, kReasonWidth),
                Padded(ExplainLetter(tables, cell, {}, LetterKind::Ending).second));
    } else {
      // A key ends the praise flag, and the question with it.
      ASSERT_TRUE(session.waitUntil([&] { return session.cell(21, 4).ch != U' '; }))
          << session.screenDump();
    }
    session.send(" ");
    if (number == 1) {
      // The next question starts with a blank band.
      ASSERT_TRUE(session.waitForText(15, 40, "2")) << session.screenDump();
      EXPECT_EQ(session.text(23, 1, 80), std::string(80, ' '));
    }
  }
  ASSERT_TRUE(ReachExitBox(session));
  session.send("y");
  EXPECT_EQ(session.waitExit(10), 0);

  // One line per question, in a file only its owner reads.
  const std::string history = state.read();
  EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 21) << history;
  EXPECT_TRUE(history.starts_with("time\tarticle\tcase\tgender\tnoun\tadjective\tanswer\twrong"));
  EXPECT_NE(history.find("\tder/die/das\tnom\tf\t"), std::string::npos);
  EXPECT_NE(history.find("\t2\t0\t"), std::string::npos) << "the two wrong letters";
  struct stat file {
  }, folder{};
  ASSERT_EQ(::stat(state.history().c_str(), &file), 0);
  ASSERT_EQ(::stat(state.history().parent_path().c_str(), &folder), 0);
  EXPECT_EQ(file.st_mode & 07777, 0600u);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);

  // --stats prints the same map without a terminal, in plain text.
  const Finished stats = RunWithoutTerminal(
      {"--stats"}, {{"XDG_STATE_HOME", state.path.string()}, {"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.err, "");
  EXPECT_TRUE(stats.out.starts_with(" Your endings\n")) << stats.out;
  EXPECT_NE(stats.out.find("der/die/das"), std::string::npos);
  EXPECT_EQ(stats.out.find('\x1b'), std::string::npos) << "colours only on a terminal";
  ExpectLinesFit80Columns(stats.out);
}

TEST(CoachMode, StatsOnATerminalWithColoursInColourUnlessNoColorAndWithoutHistorySaysSo) {
  StateFolder state;
  const Finished empty = RunWithoutTerminal({"--stats"}, {{"XDG_STATE_HOME", state.path.string()}});
  EXPECT_EQ(empty.status, 0);
  EXPECT_NE(empty.out.find("no history yet"), std::string::npos) << empty.out;
  ExpectLinesFit80Columns(empty.out);
  // Not even the folder is made by looking.
  EXPECT_FALSE(fs::exists(state.path / "endungslehrer"));

  fs::create_directories(state.history().parent_path());
  std::ofstream(state.history())
      << "time\tarticle\tcase\tgender\tnoun\tadjective\tanswer\twrong\tshown\tseconds\n"
         "2026-12-01T12:00:00Z\tder/die/das\tnom\tf\tFrau\tgut\tdie gute\t0\t0\t3.5\n";
  struct Case {
    const char* term;  // empty as unset: no description at all
    const char* noColor;
    bool coloured;
  };
  const Case cases[] = {
      {"xterm-256color", "", true}, {"xterm-256color", "1", false},
      {"linux", "", true},          {"dumb", "", false},
      {"vt52", "", false},          {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "TERM=" << c.term << " NO_COLOR=" << c.noColor);
    PtySession session(
        {.arguments = {"--stats"},
         .environment = {
             {"XDG_STATE_HOME", state.path.string()}, {"NO_COLOR", c.noColor}, {"TERM", c.term}}});
    EXPECT_EQ(session.waitExit(), 0);
    EXPECT_NE(session.received().find("Your endings"), std::string::npos);
    const bool coloured = session.received().find("\x1b[") != std::string::npos;
    EXPECT_EQ(coloured, c.coloured) << session.received();
  }
}

// A history that is there but cannot be read is a failure, with its reason;
// no history at all is none (above).
TEST(CoachMode, StatsOfAHistoryThatCannotBeReadFail) {
  StateFolder state;
  fs::create_directories(state.history());  // a folder in its place, for root too
  const Finished stats = RunWithoutTerminal({"--stats"}, {{"XDG_STATE_HOME", state.path.string()}});
  EXPECT_EQ(stats.status, 1);
  EXPECT_NE(stats.out.find("no history yet"), std::string::npos) << stats.out;
  EXPECT_NE(stats.err.find(state.history().string() + ": "), std::string::npos) << stats.err;
  EXPECT_NE(stats.err.find("the history was not read"), std::string::npos) << stats.err;
}

TEST(CoachMode, WithoutCoachNoHistoryIsReadOrWritten) {
  StateFolder state;
  PtySession session(
      {.adjdef = kSettings, .environment = {{"XDG_STATE_HOME", state.path.string()}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  session.send("x");
  ASSERT_TRUE(session.waitUntilIdle()) << session.screenDump();
  EXPECT_EQ(session.text(23, 1, 80), std::string(80, ' ')) << "no reason without coach mode";
  session.send("\x1b");
  ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.")) << session.screenDump();
  session.send("y");
  EXPECT_EQ(session.waitExit(10), 0);
  EXPECT_TRUE(fs::is_empty(state.path));
}

// A history near the largest that is read takes a moment: the screen says
// so before the title, and a signal ends the program at once, not after the
// read, the terminal given back and the settings left as they were.
TEST(CoachMode, ASignalDuringALongReadOfTheHistoryEndsTheProgramAtOnce) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    StateFolder state;
    fs::create_directories(state.history().parent_path());
    // First 48 MB of empty lines, each skipped one by one, which keeps the
    // read going for seconds (a file of zero bytes alone is read in a
    // moment, before the signal can come); then zero bytes that cost no disk.
    std::ofstream(state.history()) << kHistoryHeader << "\n"
                                   << std::string(std::size_t{48} << 20, '\n');
    fs::resize_file(state.history(), std::uintmax_t{250} << 20);
    PtySession session({.adjdef = kSettings,
                        .arguments = {"--coach"},
                        .environment = {{"XDG_STATE_HOME", state.path.string()}}});
    ASSERT_TRUE(session.waitForText(12, 17, "Reading the history of your answers (250 MB) ..."))
        << session.screenDump();
    session.kill(signal);
    EXPECT_EQ(session.waitExit(), 128 + signal);
    EXPECT_NE(session.text(8, 8, 13), "EndungsLehrer") << "the read should have been cut short";
    EXPECT_EQ(session.readFile("adjdef"), kSettings);
    EXPECT_FALSE(session.altScreen());
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.modesReport(), PtySession::freshModesReport(25, 80));
  }
}

// Root runs coach mode with a state folder another user, nobody, controls,
// and nobody's link where the history's folder belongs leads to another
// program's history: the drill goes on without a history, the exit box says
// why on row 21 and standard error says it again; the other file is
// untouched. Skipped unless run as root.
TEST(CoachMode, AHistoryPlaceOfAnotherUserIsRefusedOnRow21AndStandardError) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "needs root and the user nobody";
  StateFolder state;
  ASSERT_EQ(::chown(state.path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  fs::permissions(state.path, fs::perms::all);
  StateFolder other;
  fs::create_directories(other.history().parent_path());
  std::ofstream(other.history()) << kHistoryHeader << "\n";
  fs::create_symlink(other.history().parent_path(), state.path / "endungslehrer");
  ASSERT_EQ(::lchown((state.path / "endungslehrer").c_str(), nobody->pw_uid, nobody->pw_gid), 0);

  PtySession session({.adjdef = kSettings,
                      .arguments = {"--coach"},
                      .environment = {{"XDG_STATE_HOME", state.path.string()}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  session.send("\x1b");
  ASSERT_TRUE(ReachExitBox(session));
  const std::string reason =
      (state.path / "endungslehrer").string() + ": a link that belongs to another user";
  EXPECT_EQ(session.text(21, 2, static_cast<int>(reason.size())), reason) << session.screenDump();
  session.send("y");
  EXPECT_EQ(session.waitExit(10), 0);
  EXPECT_NE(session.received().find("endungslehrer: " + reason + "; the history was not read"),
            std::string::npos)
      << session.received();
  EXPECT_EQ(other.read(), std::string(kHistoryHeader) + "\n");
}

}  // namespace
}  // namespace el
