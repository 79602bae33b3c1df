#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
  const GrammarCell cell{1, 1, 2};
  for (int number = 1; number <= 20; ++number) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(session.waitForText(15, number >= 10 ? 39 : 40, std::to_string(number)))
        << session.screenDump();
    ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
    if (number == 1) {
      // A wrong determiner letter: the band says why, in its own colours.
      session.send("x");
      const ReasonLines why = ExplainLetter(tables, cell, 2, LetterKind::Determiner);
      ASSERT_TRUE(session.waitForText(23, 3, Padded(why.first))) << session.screenDump();
      EXPECT_EQ(session.text(24, 3, kReasonWidth), Padded(why.second));
      ExpectCells(session, {{23, 1, U' ', 15, 6},
                            {23, 3, static_cast<char32_t>(why.first[0]), 15, 6},
                            {24, 80, U' ', 15, 6},
                            {14, 49, U'_', 15, 1}});
      EXPECT_EQ(session.bells(), 1);
      // A wrong ending letter: the reason for the ending.
      session.send("diex");
      const ReasonLines ending = ExplainLetter(tables, cell, 2, LetterKind::Ending);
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
                Padded(ExplainLetter(tables, cell, 2, LetterKind::Ending).second));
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
  // The evaluation, then the map of endings, then the exit box.
  ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(1, 35, "Your endings")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.")) << session.screenDump();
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

TEST(CoachMode, StatsOnATerminalInColourUnlessNoColorAndWithoutHistorySaysSo) {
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
  for (const char* noColor : {"", "1"}) {
    SCOPED_TRACE(noColor);
    PtySession session(
        {.arguments = {"--stats"},
         .environment = {{"XDG_STATE_HOME", state.path.string()}, {"NO_COLOR", noColor}}});
    EXPECT_EQ(session.waitExit(), 0);
    EXPECT_NE(session.received().find("Your endings"), std::string::npos);
    const bool coloured = session.received().find("\x1b[") != std::string::npos;
    EXPECT_EQ(coloured, *noColor == '\0') << session.received();
  }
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

}  // namespace
}  // namespace el
