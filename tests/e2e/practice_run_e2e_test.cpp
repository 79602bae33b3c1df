#include <gtest/gtest.h>
#include <termios.h>

#include <string>

#include "e2e/expect_cells.h"
#include "e2e/pty_session.h"

namespace el {
namespace {

using namespace xterm;

// Only the nominative, feminine nouns and the definite article: every phrase
// is "die" + adjective + "e" + noun. The beep is on, the flag fast. LF line
// ends, so the file written back (always CR LF) is told from this one.
constexpr char kSettings[] = "1000\n0100\n10000000000\n010\n.0625\n";
constexpr char kWrittenSettings[] = "1000\r\n0100\r\n10000000000\r\n010\r\n .0625 \r\n";

// The column of the ending's first blank, after "die " and the adjective.
int EndingColumn(const PtySession& session) {
  int col = 53;
  while (col < 76 && session.cell(14, col).ch != U'_') ++col;
  return col;
}

// Cuts short the pauses after an answer (the praise word's, then the one at
// the end of the question; the flag runs between them) and waits for the
// next question's number.
void GoOnTo(PtySession& session, int number) {
  ASSERT_TRUE(session.waitUntil([&] { return session.cell(21, 4).ch != U' '; }))
      << session.screenDump();
  session.send(" ");
  // A key typed while the flag flies would not cut the pause after it.
  ASSERT_TRUE(session.waitForKeyWait());
  session.send(" ");
  ASSERT_TRUE(session.waitForText(15, 40, std::to_string(number))) << session.screenDump();
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
}

TEST(PracticeRun, TitleDrillRightAndWrongAnswersResultsAndFarewell) {
  PtySession session({.adjdef = kSettings});

  // The title window; any key leaves it for the drill screen.
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(14, 49, "___ ")) << session.screenDump();
  EXPECT_EQ(session.text(15, 40, 1), "1");
  EXPECT_EQ(session.text(14, 7, 16), "DEFINITE ARTICLE");
  EXPECT_EQ(session.text(16, 7, 4), "nom.");
  ExpectCells(session, {
                           {1, 1, U' ', 0, 6},
                           {1, 2, U'f', 0, 6},
                           {2, 20, U'▒', 0, 7},
                           {20, 80, U'▒', 0, 7},
                           {3, 2, U'E', 1, 7},
                           {12, 3, U'╔', 11, 0},
                           {13, 36, U'╔', 11, 0},
                           {15, 40, U'1', 15, 0},
                           {13, 5, U' ', 15, 4},
                           {14, 7, U'D', 15, 4},
                           {13, 45, U' ', 15, 1},
                           {14, 49, U'_', 15, 1},
                           {21, 1, U' ', 15, 1},
                           {25, 80, U' ', 15, 6},
                       });

  // Question 1, with wrong letters: each rings the bell once and the blank
  // comes back.
  session.send("x");
  ASSERT_TRUE(session.waitUntil([&] { return session.bells() == 1; }));
  ASSERT_TRUE(session.waitForText(14, 49, "___ "));
  // Alt+a is an extended key, ignored by the answer entry: no bell, no ESC.
  session.send(
      "\x1b"
      "a");
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_EQ(session.bells(), 1);
  EXPECT_EQ(session.text(14, 49, 4), "___ ");
  // A German letter from a UTF-8 keyboard is one key: shown, judged wrong
  // once, and taken back.
  const std::size_t before = session.received().size();
  session.send("\xC3\xA4");
  ASSERT_TRUE(session.waitUntil([&] { return session.bells() == 2; }));
  ASSERT_TRUE(session.waitForText(14, 49, "___ "));
  EXPECT_NE(session.received().find("ä", before), std::string::npos);
  ASSERT_TRUE(session.waitUntilIdle());
  EXPECT_EQ(session.bells(), 2);

  session.send("die");
  ASSERT_TRUE(session.waitForText(14, 49, "die "));
  const int ending = EndingColumn(session);
  session.send("e");
  ASSERT_TRUE(session.waitForText(14, ending, "e"));
  // An answer with a mistake gets the plain praise and no flag.
  ASSERT_TRUE(session.waitForText(21, 4, "Gut!")) << session.screenDump();
  GoOnTo(session, 2);

  // Question 2, right at once.
  session.send("die");
  ASSERT_TRUE(session.waitForText(14, 49, "die "));
  const int secondEnding = EndingColumn(session);
  session.send("e");
  ASSERT_TRUE(session.waitForText(14, secondEnding, "e"));
  GoOnTo(session, 3);
  EXPECT_EQ(session.bells(), 2);

  // Question 3: F10 shows the answer.
  session.send(kF10);
  ASSERT_TRUE(session.waitForText(14, 49, "die ")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(15, 40, "4")) << session.screenDump();

  // ESC: the results, then the exit box.
  session.send("\x1b");
  ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
  EXPECT_EQ(session.cell(9, 25).fg, 15);
  EXPECT_EQ(session.cell(9, 25).bg, 0);
  session.send(" ");
  ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.  Are you sure?  Y/N"))
      << session.screenDump();
  EXPECT_EQ(session.cell(8, 22).fg, 11);

  // Y: the farewell slides in on row 21, then the program ends.
  session.send("Y");
  ASSERT_TRUE(session.waitForText(21, 7, "Auf Wiedersehen.  Bis zum nächsten Mal!", 10))
      << session.screenDump();
  EXPECT_EQ(session.cell(21, 7).fg, 15);
  EXPECT_EQ(session.cell(21, 7).bg, 1);
  // The four blanks at the end of the text still slide in, unseen; a key
  // after them cuts the closing pause short.
  ASSERT_TRUE(session.waitForKeyWait());
  session.send(" ");
  EXPECT_EQ(session.waitExit(), 0);

  EXPECT_EQ(session.readFile("adjdef"), kWrittenSettings);
  EXPECT_FALSE(session.altScreen());
  EXPECT_TRUE(session.cursorVisible());
  const termios modes = session.terminalModes();
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_lflag & ICANON);
}

}  // namespace
}  // namespace el
