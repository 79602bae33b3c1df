#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace el {
namespace {

using namespace xterm;

// Everything on, the beep off, so no bell disturbs the run.
constexpr char kSettings[] = "1111\r\n1111\r\n11111111111\r\n101\r\n 1 \r\n";
// Masculine switched off in the gender list, the dative in the case list.
constexpr char kChangedSettings[] = "1101\r\n0111\r\n11111111111\r\n101\r\n 1 \r\n";

// ANSI palette indices of the program's colours.
constexpr int kBlack = 0, kRed = 1, kCyan = 6, kBrightWhite = 15;

bool Coloured(const PtySession& session, int row, int fromCol, int toCol, int fg, int bg) {
  for (int col = fromCol; col <= toCol; ++col) {
    const PtySession::Cell cell = session.cell(row, col);
    if (cell.fg != fg || cell.bg != bg) return false;
  }
  return true;
}

TEST(Menu, F6OpensTheGenderListAndItsChangesReachTheSettingsFile) {
  PtySession session({.adjdef = kSettings});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  // The title window takes only a key pressed while it waits for one.
  ASSERT_TRUE(session.waitUntilIdle());
  session.send(" ");
  ASSERT_TRUE(session.waitForText(15, 40, "1")) << session.screenDump();

  session.send(kF6);
  ASSERT_TRUE(session.waitForText(3, 56, "\u221A Masculine  ")) << session.screenDump();
  EXPECT_EQ(session.text(1, 55, 13), "  f6 Gender  ");
  EXPECT_TRUE(Coloured(session, 1, 55, 67, kBrightWhite, kBlack));
  EXPECT_TRUE(Coloured(session, 1, 1, 54, kBlack, kCyan));
  EXPECT_TRUE(Coloured(session, 1, 68, 80, kBlack, kCyan));
  EXPECT_EQ(session.text(2, 55, 15), "┌─────────────┐");
  EXPECT_EQ(session.text(7, 55, 15), "└─────────────┘");
  for (int row = 2; row <= 7; ++row) {
    EXPECT_TRUE(Coloured(session, row, 55, 55, kBlack, kCyan)) << row;
    EXPECT_TRUE(Coloured(session, row, 69, 69, kBlack, kCyan)) << row;
  }
  EXPECT_EQ(session.text(4, 56, 13), "\u221A Feminine   ");
  EXPECT_EQ(session.text(6, 56, 13), "\u221A Plural     ");
  EXPECT_TRUE(Coloured(session, 3, 56, 68, kBrightWhite, kBlack));
  EXPECT_TRUE(Coloured(session, 4, 56, 68, kBlack, kCyan));
  EXPECT_EQ(session.text(21, 30, 21), " Press {ESC} to exit ");
  EXPECT_TRUE(Coloured(session, 21, 30, 50, kBrightWhite, kRed));
  // The drill screen around the box is still there.
  EXPECT_EQ(session.text(2, 54, 1), "▒");
  EXPECT_EQ(session.text(2, 70, 1), "▒");

  // SPACE switches Masculine off.
  session.send(" ");
  ASSERT_TRUE(session.waitForText(3, 56, "  Masculine  ")) << session.screenDump();

  // ESC closes the whole menu: the bar is plain again and the box is gone.
  session.send(kEsc);
  ASSERT_TRUE(session.waitForText(2, 55, "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒")) << session.screenDump();
  EXPECT_TRUE(Coloured(session, 1, 1, 80, kBlack, kCyan));

  // The dative off in the case list.
  session.send(kF4);
  ASSERT_TRUE(session.waitForText(5, 29, "\u221A DATIVE     ")) << session.screenDump();
  session.send(kDown);
  session.send(kDown);
  ASSERT_TRUE(session.waitUntil([&] { return Coloured(session, 5, 29, 41, kBrightWhite, kBlack); }))
      << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(5, 29, "  DATIVE     ")) << session.screenDump();
  session.send(kEsc);
  ASSERT_TRUE(session.waitForText(2, 28, "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒")) << session.screenDump();

  // Leaving: ESC at the answer, any key at the results, Y at the exit box.
  session.send(kEsc);
  ASSERT_TRUE(session.waitForText(9, 25, "Results of Practice Session")) << session.screenDump();
  session.send(" ");
  ASSERT_TRUE(session.waitForText(8, 22, "Exit from program.  Are you sure?  Y/N"))
      << session.screenDump();
  EXPECT_EQ(session.readFile("adjdef"), kChangedSettings);
  session.send("Y");
  ASSERT_TRUE(session.waitForText(21, 7, "Auf Wiedersehen.  Bis zum nächsten Mal!", 10))
      << session.screenDump();
  // The trailing blanks are still sliding in; a key then would not end the
  // pause that follows.
  ASSERT_TRUE(session.waitForKeyWait());
  session.send(" ");
  EXPECT_EQ(session.waitExit(), 0);
  EXPECT_EQ(session.readFile("adjdef"), kChangedSettings);
}

}  // namespace
}  // namespace el
