#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/expect_cells.h"
#include "e2e/output_check.h"
#include "e2e/pty_session.h"
#include "e2e/run_without_terminal.h"

namespace el {
namespace {

// Only the nominative, feminine nouns and the definite article, so every
// phrase starts with the blanks of "die" at row 14, column 49; the beep on.
// The file has LF line ends, read as well as CR LF and always written back
// with CR LF, so a rewritten file is told from the one the test gave.
constexpr char kSettings[] = "1000\n0100\n10000000000\n010\n.5\n";
constexpr char kWrittenSettings[] = "1000\r\n0100\r\n10000000000\r\n010\r\n .5 \r\n";

PtySession::Options WithSettings(PtySession::Options options = {}) {
  options.adjdef = kSettings;
  return options;
}

TEST(CommandLine, OptionsAndMisuseGiveTheirExitStatus) {
  const std::string usage =
      "usage: endungslehrer [--coach] [--words FILE]\n"
      "       endungslehrer --stats | -h | --help | -V | --version\n"
      "       endungslehrer --check-words FILE\n";
  const std::string version = "endungslehrer " EL_VERSION "\n";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string err;  // all of it
  };
  const Case cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"--version"}, 0, version, ""},
      {{"-V"}, 0, version, ""},
      // A refusal names the argument, then gives the usage.
      {{"--bogus"}, 2, "", "endungslehrer: unknown option '--bogus'\n" + usage},
      {{"-x"}, 2, "", "endungslehrer: unknown option '-x'\n" + usage},
      {{"--help", "extra"}, 2, "", "endungslehrer: unexpected argument 'extra'\n" + usage},
      {{"-V", "--help"}, 2, "", "endungslehrer: unexpected argument '--help'\n" + usage},
      {{"-h", "--bogus"}, 2, "", "endungslehrer: unknown option '--bogus'\n" + usage},
      {{"adjdef"}, 2, "", "endungslehrer: unexpected argument 'adjdef'\n" + usage},
      {{"--coach", "--stats"}, 2, "", "endungslehrer: unexpected argument '--stats'\n" + usage},
      {{"--stats", "now"}, 2, "", "endungslehrer: unexpected argument 'now'\n" + usage},
      {{"--check-words"},
       2,
       "",
       "endungslehrer: --check-words needs the words file to check\n" + usage},
      {{"--check-words", "a", "b"}, 2, "", "endungslehrer: unexpected argument 'b'\n" + usage},
      {{"--coach"}, 1, "", "endungslehrer: standard input and output must be a terminal\n"},
      // --coach and --words FILE stand together, in either order, each once.
      {{"--words", "w.tsv", "--coach"},
       1,
       "",
       "endungslehrer: standard input and output must be a terminal\n"},
      {{"--coach", "--words"},
       2,
       "",
       "endungslehrer: --words needs the words file to drill\n" + usage},
      {{"--words", "a", "--words", "b"},
       2,
       "",
       "endungslehrer: unexpected argument '--words'\n" + usage},
      {{"--coach", "--coach"}, 2, "", "endungslehrer: unexpected argument '--coach'\n" + usage},
      {{"--words", "a", "--stats"},
       2,
       "",
       "endungslehrer: unexpected argument '--stats'\n" + usage},
      // A control character in the argument never reaches the terminal:
      // C0, or C1 as a raw byte or in UTF-8 (here the CSI, 0x9B).
      {{"--\x1b[2J"}, 2, "", "endungslehrer: unknown option '--?[2J'\n" + usage},
      {{"--\x9b"
        "2J"},
       2,
       "",
       "endungslehrer: unknown option '--?2J'\n" + usage},
      {{"x\xc2\x9b"
        "2J\xc3\xa4"},
       2,
       "",
       "endungslehrer: unexpected argument 'x?2J\xc3\xa4'\n" + usage},
      {{}, 1, "", "endungslehrer: standard input and output must be a terminal\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(no arguments)" : c.arguments[0]);
    const Finished finished = RunWithoutTerminal(c.arguments);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.out.rfind(c.outStart, 0), 0u) << finished.out;
    EXPECT_EQ(finished.err, c.err);
    // A refusal goes to standard error alone.
    if (c.status != 0) {
      EXPECT_EQ(finished.out, "");
    }
  }
}

// What cannot be written to standard output (a full disk) is a failure,
// said on standard error.
TEST(CommandLine, OutputThatCannotBeWrittenFails) {
  const std::vector<std::vector<std::string>> runs = {
      {"--help"}, {"--version"}, {"--stats"}, {"--check-words", EL_SOURCE_DIR "/data/words.tsv"}};
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(arguments[0]);
    const Finished finished =
        RunWithoutTerminal(arguments, {{"XDG_STATE_HOME", "/nonexistent"}}, "/dev/full");
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.err,
              "endungslehrer: cannot write to standard output: No space left on device\n");
  }
}

// --version names the program's licence.
TEST(CommandLine, VersionNamesTheLicence) {
  const Finished finished = RunWithoutTerminal({"--version"});
  ASSERT_EQ(finished.status, 0);
  EXPECT_NE(finished.out.find("The EndungsLehrer project"), std::string::npos) << finished.out;
  EXPECT_NE(finished.out.find("MIT License"), std::string::npos) << finished.out;
}

// --help is the reference a learner has outside the program: every key that
// opens something, coach mode, the files and the man page, in lines that
// fit 80 columns.
TEST(CommandLine, HelpNamesTheKeysTheFilesAndTheManPage) {
  const Finished finished = RunWithoutTerminal({"--help"});
  ASSERT_EQ(finished.status, 0);
  const std::string& help = finished.out;
  EXPECT_EQ(help.rfind("usage: endungslehrer [--coach] [--words FILE]\n"
                       "       endungslehrer --stats | -h | --help | -V | --version\n"
                       "       endungslehrer --check-words FILE\n",
                       0),
            0u)
      << help;
  for (const char* named : {"F1", "F2", "F4", "F5", "F6", "F8", "F10", "ESC", "SPACE", "ENTER",
                            "adjdef", "adjmanua.doc", "--coach", "--stats", "--check-words",
                            "--words", "history.tsv", "words.tsv", "endungslehrer(6)"}) {
    EXPECT_NE(help.find(named), std::string::npos) << named;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
  }
  EXPECT_EQ(start, help.size()) << "the text ends with a line end";
}

TEST(Console, TitleWindowInSixteenColoursOnTheAlternateScreen) {
  PtySession session;
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  EXPECT_TRUE(session.altScreen());
  EXPECT_FALSE(session.cursorVisible());
  EXPECT_EQ(session.title(), "EndungsLehrer");

  // The text palette's numbers reach the terminal in ANSI order: yellow 14
  // is ANSI 11, blue 1 is ANSI 4, red 4 is ANSI 1, light blue 9 is ANSI 12.
  const std::initializer_list<ExpectedCell> cells = {
      {8, 8, U'E', 11, 0},  {6, 3, U'╔', 11, 0},   {18, 78, U'╝', 11, 0}, {6, 2, U' ', 11, 0},
      {13, 5, U' ', 15, 4}, {14, 10, U'A', 12, 4}, {14, 50, U'W', 11, 0}, {21, 27, U'P', 15, 1},
      {1, 2, U'f', 0, 6},   {2, 20, U'▒', 0, 7},   {23, 1, U' ', 15, 6},
  };
  ExpectCells(session, cells);
  for (const ExpectedCell& e : cells) EXPECT_FALSE(session.cell(e.row, e.col).bold);
}

TEST(Console, EightColourTerminalsShowTheBrightHalfInBold) {
  for (const char* term : {"screen", "linux"}) {
    SCOPED_TRACE(term);
    PtySession session({.environment = {{"TERM", term}}});
    ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
    const PtySession::Cell title = session.cell(8, 8);  // yellow: brown and bold
    EXPECT_EQ(title.fg, 3);
    EXPECT_EQ(title.bg, 0);
    EXPECT_TRUE(title.bold);
    const PtySession::Cell fill = session.cell(2, 20);  // black on light grey
    EXPECT_EQ(fill.ch, U'▒');
    EXPECT_EQ(fill.fg, 0);
    EXPECT_EQ(fill.bg, 7);
    EXPECT_FALSE(fill.bold);
  }
}

TEST(Console, WithoutUtf8FramesComeFromTheLineDrawingSet) {
  PtySession session({.environment = {{"LC_ALL", "C"}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  // The terminal's own line pieces: single lines, as that set has no double.
  EXPECT_EQ(session.text(6, 3, 3), "┌──");
  EXPECT_EQ(session.cell(7, 3).ch, U'│');
  EXPECT_EQ(session.cell(2, 20).ch, U'▒');
  for (unsigned char byte : session.received()) ASSERT_LT(byte, 0x80);
}

TEST(Console, TerminalsThatCannotPlaceTextAreRefused) {
  for (const char* term : {"dumb", "no-such-terminal"}) {
    SCOPED_TRACE(term);
    PtySession session({.environment = {{"TERM", term}}});
    EXPECT_EQ(session.waitExit(), 1);
    EXPECT_NE(session.screenDump().find(std::string("\"") + term + "\""), std::string::npos)
        << session.screenDump();
  }
}

// A VT52 places the cursor with one byte for the row and one for the
// column, 32 plus the number: in a window of 300 x 300 the program draws
// only as far as such a byte reaches, and never sends a control or 8-bit
// byte in its place.
TEST(Console, AVt52InAHugeWindowIsSentOnlyWhatItTakes) {
  PtySession session({.rows = 300,
                      .cols = 300,
                      .adjdef = kSettings,
                      .environment = {{"TERM", "vt52"}, {"LC_ALL", "C"}}});
  ASSERT_TRUE(session.waitUntil([&] {
    return session.received().find("EndungsLehrer") != std::string::npos;
  })) << session.received().size()
      << " bytes";
  // Only a key pressed while the title window waits dismisses it.
  ASSERT_TRUE(session.waitUntilIdle()) << session.screenDump();
  std::size_t before = session.received().size();
  session.send(" ");
  ASSERT_TRUE(session.waitUntil([&] { return session.received().size() > before; }));
  before = session.received().size();
  session.send("\x1bOP");  // F1: the help menu over the question
  ASSERT_TRUE(session.waitUntil(
      [&] { return session.received().find("Read manual", before) != std::string::npos; }));
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
  EXPECT_THAT(ForeignVt52Sequences(session.received()), testing::IsEmpty());
}

TEST(Console, TooSmallWindowWaitsWithAMessageAndKeepsTheRun) {
  PtySession session(WithSettings());
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  session.resize(20, 60);
  const std::string message = "Please make the window at least 80 x 25 (it is 60 x 20)";
  int messageRow = 0;
  ASSERT_TRUE(session.waitUntil([&] {
    for (int row = 1; row <= 20; ++row) {
      if (session.rowText(row).find(message) != std::string::npos) messageRow = row;
    }
    return messageRow != 0;
  })) << session.screenDump();
  // Centred both ways.
  EXPECT_NEAR(messageRow, 10, 1);
  EXPECT_NEAR(static_cast<double>(session.rowText(messageRow).find(message)),
              (60.0 - message.size()) / 2, 1);

  // A key typed now is dropped: it must not dismiss the title window. It
  // is read before the window grows, or it would count for the title.
  session.send("x");
  ASSERT_TRUE(session.waitUntilIdle());
  session.resize(25, 80);
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  EXPECT_EQ(session.cell(8, 8).fg, 11);
  EXPECT_EQ(session.cell(2, 20).ch, U'▒');
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_EQ(session.text(8, 8, 13), "EndungsLehrer");

  // A larger window shows the screen at its top left.
  session.resize(30, 100);
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_EQ(session.text(8, 8, 13), "EndungsLehrer");
  EXPECT_EQ(session.cell(6, 3).ch, U'╔');

  // And the run goes on from where it was.
  session.send(" ");
  EXPECT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
}

void ExpectTerminalRestored(const PtySession& session) {
  EXPECT_FALSE(session.altScreen());
  EXPECT_TRUE(session.cursorVisible());
  const termios modes = session.terminalModes();
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ISIG);
}

TEST(Console, TerminatingSignalsSaveTheSettingsAndRestoreTheTerminal) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    PtySession session(WithSettings());
    ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
    session.kill(signal);
    EXPECT_EQ(session.waitExit(), 128 + signal);
    EXPECT_EQ(session.readFile("adjdef"), kWrittenSettings);
    ExpectTerminalRestored(session);
  }
}

// Whether some row of the window holds the text.
bool Shows(const PtySession& session, int rows, const std::string& text) {
  for (int row = 1; row <= rows; ++row) {
    if (session.rowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// An 80 x 24 window, the common default: ESC leaves from the request for
// more room as a confirmed exit does, on any terminal; where the terminal
// may be asked for a size (xterm's kind), ENTER asks it, and a terminal that
// keeps its size is said to.
TEST(Console, ATooSmallWindowLeavesWithEscAndAsksTheTerminalForRoomWithEnter) {
  const std::string need = "Please make the window at least 80 x 25 (it is 80 x 24)";
  const std::string leave = "ESC leaves the program (your settings are saved).";
  const std::string ask = "ENTER asks the terminal to make it large enough.";
  for (const char* term : {"xterm-256color", "linux"}) {
    SCOPED_TRACE(term);
    PtySession session(WithSettings({.rows = 24, .environment = {{"TERM", term}}}));
    ASSERT_TRUE(session.waitUntil([&] {
      return Shows(session, 24, need) && Shows(session, 24, leave);
    })) << session.screenDump();
    ASSERT_TRUE(session.waitUntilIdle());
    EXPECT_EQ(Shows(session, 24, ask), std::string_view(term) != "linux") << session.screenDump();
    session.send(xterm::kEsc);
    EXPECT_EQ(session.waitExit(), 0);
    EXPECT_EQ(session.readFile("adjdef"), kWrittenSettings);
    ExpectTerminalRestored(session);
  }

  PtySession session(WithSettings({.rows = 24}));
  ASSERT_TRUE(session.waitUntil([&] { return Shows(session, 24, ask); })) << session.screenDump();
  // This terminal takes the request and does nothing.
  session.send("\r");
  ASSERT_TRUE(session.waitUntil([&] {
    return session.received().find("\x1b[8;25;80t") != std::string::npos &&
           Shows(session, 24, "The terminal kept its size: please make the window larger.");
  })) << session.screenDump();
  // Asked again, it gives the size, and the run begins.
  const std::size_t before = session.received().size();
  session.send("\r");
  ASSERT_TRUE(session.waitUntil(
      [&] { return session.received().find("\x1b[8;25;80t", before) != std::string::npos; }));
  session.resize(25, 80);
  EXPECT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
}

// A crash, or a signal the program does not use (a user signal, an alarm,
// a CPU limit), still ends it as the signal would, with the terminal put back.
TEST(Console, ACrashStillLeavesTheTerminalUsable) {
  for (int signal : {SIGSEGV, SIGABRT, SIGUSR1, SIGALRM, SIGXCPU, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal));
    PtySession session;
    ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
    session.kill(signal);
    EXPECT_EQ(session.waitExit(), -signal);
    ExpectTerminalRestored(session);
  }
}

// On a terminal without a screen of the program's own, what it showed stays
// and the shell goes on below it: a crash leaves the cursor on the last row
// of the window as it is then.
TEST(Console, ACrashLeavesTheCursorOnTheLastRow) {
  PtySession session({.environment = {{"TERM", "linux"}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  session.resize(30, 100);
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  session.kill(SIGSEGV);
  EXPECT_EQ(session.waitExit(), -SIGSEGV);
  EXPECT_EQ(session.cursorRow(), 30);
}

// Replies a terminal sends on its own or for another program, arriving
// during a question: none is a wrong letter (no bell), and the answer's
// first letter after them is taken.
TEST(Console, TerminalRepliesDuringAQuestionAreNoLetters) {
  PtySession session(WithSettings());
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  session.send(" ");
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  session.send(
      "\x1b]11;rgb:0000/0000/0000\x07"
      "\x1b]11;rgb:ffff/ffff/ffff\x1b\\"
      "\x1bP1+r544e=787465726d\x1b\\"
      "\x1b[?1;2;6;22;28;29;32;42;52;64;65;66;67;68;69;70;71;72c"
      "\x1b[M !!"
      "\x1b[<0;12;5M"
      "\x1b[200~"
      "\x1b[201~");
  session.send("d");
  ASSERT_TRUE(session.waitForText(14, 49, "d__ ")) << session.screenDump();
  EXPECT_EQ(session.bells(), 0);
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
}

TEST(Console, ControlKeysAreKeysNotSignals) {
  PtySession session(WithSettings());
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  // Ctrl-C is any key to the title window, and the drill goes on.
  session.send("\x03");
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  // Ctrl-Z and Ctrl-backslash are answers, each one wrong letter.
  session.send("\x1a\x1c");
  ASSERT_TRUE(session.waitUntil([&] { return session.bells() == 2; })) << session.bells();
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_EQ(session.text(14, 49, 4), "___ ");
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
}

// Stopped without a warning (SIGSTOP) while the shell puts the terminal
// back into its own modes, then continued: the program takes its modes
// again and draws everything anew, and a key is a key at once.
TEST(Console, StoppedWithoutWarningItTakesItsModesBackWhenContinued) {
  PtySession session(WithSettings());
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  const termios programModes = session.terminalModes();
  session.kill(SIGSTOP);
  termios shellModes = programModes;
  shellModes.c_lflag |= ICANON | ECHO | ISIG;
  session.setTerminalModes(shellModes);
  const std::size_t before = session.received().size();
  session.kill(SIGCONT);
  ASSERT_TRUE(session.waitUntil([&] {
    return (session.terminalModes().c_lflag & (ICANON | ECHO | ISIG)) == 0 &&
           session.received().find("EndungsLehrer", before) != std::string::npos;
  })) << session.modesReport();
  EXPECT_TRUE(session.altScreen());
  EXPECT_EQ(session.text(8, 8, 13), "EndungsLehrer");
  session.send(" ");
  EXPECT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
  ExpectTerminalRestored(session);
}

TEST(Console, StoppedFromOutsideItRestoresAndComesBack) {
  PtySession session(WithSettings());
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer"));
  const std::size_t before = session.received().size();
  session.kill(SIGTSTP);
  // The terminal is given back (the alternate screen is left) ...
  ASSERT_TRUE(session.waitUntil([&] {
    return session.received().find("\x1b[?1049l", before) != std::string::npos;
  })) << session.screenDump();
  session.kill(SIGCONT);
  // ... and on continuing the whole screen is drawn again.
  ASSERT_TRUE(session.waitUntil([&] {
    return session.altScreen() && session.text(8, 8, 13) == "EndungsLehrer";
  })) << session.screenDump();
  EXPECT_EQ(session.cell(6, 3).ch, U'╔');
  session.send(" ");
  EXPECT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
}

// --check-words: the built-in words pass and are counted; a file with a
// fault names its line, quoting no control character; a file that cannot
// be read is named on standard error.
struct WordsFolder {
  std::filesystem::path path;
  WordsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "el-words-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~WordsFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

TEST(CommandLine, CheckWordsReportsEachProblemWithItsLine) {
  const Finished builtIn = RunWithoutTerminal({"--check-words", EL_SOURCE_DIR "/data/words.tsv"});
  EXPECT_EQ(builtIn.status, 0);
  EXPECT_EQ(builtIn.out, "234 nouns, 90 adjectives\n");
  EXPECT_EQ(builtIn.err, "");

  const WordsFolder folder;
  const std::string bad = (folder.path / "bad.tsv").string();
  std::ofstream(bad, std::ios::binary)
      << ("type\tword\tgender\tgenitive\tplural\tdative plural\toblique\tstem\tenglish\t"
          "english plural\tkinds\n"
          "noun\tMann\tder\tMannes\tM\xc3\xa4nner\tM\xc3\xa4nnern\t\t\tman\tmen\tperson\n"
          "# a comment\n"
          "noun\tHa\x1b[2Jus\tdas\tHauses\tH\xc3\xa4user\tH\xc3\xa4usern\t\t\thouse\thouses\t"
          "building\n"
          "adj\tgut\t\t\t\t\t\t\tgood\t\tperson,colour\n");
  const Finished faults = RunWithoutTerminal({"--check-words", bad});
  EXPECT_EQ(faults.status, 1);
  EXPECT_EQ(faults.out,
            bad +
                ":4: word \"Ha\\x1B[2Jus\" holds a character other than a letter, a German "
                "letter, hyphen or blank\n" +
                bad + ":5: \"gut\": kind \"colour\" is not one of the kinds\n" +
                "1 nouns, 0 adjectives\n");
  EXPECT_EQ(faults.err, "");

  for (const std::string& unreadable :
       {(folder.path / "missing.tsv").string(), folder.path.string()}) {
    SCOPED_TRACE(unreadable);
    const Finished finished = RunWithoutTerminal({"--check-words", unreadable});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(finished.err.rfind("endungslehrer: " + unreadable + ": ", 0), 0u) << finished.err;
  }
}

}  // namespace
}  // namespace el
