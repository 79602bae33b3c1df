#include "console/text_screen.h"

#include <gtest/gtest.h>

#include "support/scripted_terminal.h"

namespace el {
namespace {

struct Console : ::testing::Test {
  ScriptedTerminal terminal;
  TextScreen screen{terminal};
};

TEST_F(Console, PrintWrapsAtColumn80AndNeverScrolls) {
  screen.locate(24, 75);
  screen.print("abcdefgh");
  EXPECT_EQ(screen.text(0, 24, 75, 6), "abcdef");
  EXPECT_EQ(screen.text(0, 25, 1, 2), "gh");
  screen.locate(25, 1);
  screen.print(std::string(80, 'x'));
  EXPECT_EQ(screen.text(0, 25, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(screen.text(0, 1, 1, 1), " ");  // nothing scrolled up
  screen.print("more");                     // falls off the page, dropped
  EXPECT_EQ(screen.text(0, 24, 75, 6), "abcdef");
}

TEST_F(Console, PrintZoneMovesToTheNextZone) {
  struct Case {
    int column;
    std::string text;
    int row;
    int expectedColumn;
  };
  for (const Case& c : {Case{7, "nom.", 16, 15}, Case{1, "abc", 16, 15}, Case{15, "x", 16, 29},
                        Case{60, "ab", 16, 71}, Case{72, "ab", 17, 1}}) {
    screen.locate(16, c.column);
    screen.printZone(c.text);
    EXPECT_EQ(screen.row(), c.row) << c.column << " " << c.text;
    EXPECT_EQ(screen.column(), c.expectedColumn) << c.column << " " << c.text;
  }
}

TEST_F(Console, PrintLineAndColoursAndClear) {
  screen.setColor({14, 1});
  screen.locate(3, 10);
  screen.printLine("hi");
  EXPECT_EQ(screen.row(), 4);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.cell(0, 3, 11), (Cell{'i', 14, 1}));
  screen.setColor({2, 5});
  screen.clear();
  EXPECT_EQ(screen.cell(0, 3, 10), (Cell{' ', 2, 5}));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
}

TEST_F(Console, PagesAreWrittenAndShownIndependently) {
  screen.locate(1, 1);
  screen.print("zero");
  screen.copyPage(PageRole::Drill, PageRole::Popup);
  screen.selectPages(PageRole::Popup, PageRole::Popup);
  screen.locate(1, 1);
  screen.print("ONE!");
  screen.selectPages(PageRole::Drill, PageRole::Drill);
  EXPECT_EQ(screen.text(0, 1, 1, 4), "zero");
  EXPECT_EQ(screen.text(1, 1, 1, 4), "ONE!");
  terminal.press("k");
  screen.waitKey();
  EXPECT_EQ(terminal.shownText(1, 1, 4), "zero");
  screen.selectPages(PageRole::FullScreen, PageRole::Popup);
  screen.print("unseen");
  terminal.press("k");
  screen.waitKey();
  EXPECT_EQ(terminal.shownText(1, 1, 4), "ONE!");
}

TEST_F(Console, FramesReachTheTerminalOnlyAtWaits) {
  screen.print("a");
  screen.print("b");
  EXPECT_TRUE(terminal.frames().empty());
  terminal.press("x");
  screen.waitKey();
  ASSERT_EQ(terminal.frames().size(), 1u);
  terminal.press("y");
  screen.waitKey();  // nothing changed: nothing sent
  EXPECT_EQ(terminal.frames().size(), 1u);
}

TEST_F(Console, ReadKeyNeverBlocksAndReturnsExtendedKeysAsTwoBytes) {
  EXPECT_EQ(screen.readKey(), "");
  terminal.press(ExtendedKey(scan::F10));
  EXPECT_EQ(screen.readKey(), "");  // typed for a wait that takes a key
  Key key = screen.waitKey();
  ASSERT_EQ(key.size(), 2u);
  EXPECT_EQ(key[0], '\0');
  EXPECT_EQ(key[1], 68);
}

TEST_F(Console, KeyDuringPauseEndsItAndStaysQueued) {
  terminal.pressDuringPause("q", 0.5);
  screen.pause(2);
  EXPECT_DOUBLE_EQ(terminal.elapsed(), 0.5);
  EXPECT_EQ(screen.readKey(), "q");
  EXPECT_EQ(screen.readKey(), "");
}

TEST_F(Console, PauseRunsOutWithoutAKeyAndIgnoresKeysAlreadyWaiting) {
  terminal.pressDuringPause("a");
  EXPECT_EQ(screen.readKey(), "a");
  terminal.pressDuringPause("b");
  screen.pause(2);  // "b" was typed before the pause began
  EXPECT_DOUBLE_EQ(terminal.elapsed(), 2.0);
  EXPECT_EQ(screen.readKey(), "b");
}

TEST_F(Console, PauseZeroWaitsForAKeyOnly) {
  terminal.press("z", 30);
  screen.pause(0);
  EXPECT_DOUBLE_EQ(terminal.elapsed(), 30.0);
  EXPECT_EQ(screen.readKey(), "z");
}

TEST_F(Console, WaitingWithAnEmptyScriptFailsClearly) {
  EXPECT_THROW(screen.waitKey(), ScriptRanOut);
  EXPECT_THROW(screen.pause(0), ScriptRanOut);
}

TEST_F(Console, TimeOfDayIsEightCharacters) {
  EXPECT_EQ(screen.timeOfDay(), "12:34:56");
  ScriptedTerminal early(5 * 3600 + 7 * 60 + 9.75);
  TextScreen other(early);
  EXPECT_EQ(other.timeOfDay(), "05:07:09");
}

TEST_F(Console, BeepShowsTheFrameFirst) {
  screen.print("w");
  screen.beep();
  ASSERT_EQ(terminal.bells().size(), 1u);
  ASSERT_EQ(terminal.frames().size(), 1u);
  EXPECT_EQ(terminal.shownText(1, 1, 1), "w");
}

}  // namespace
}  // namespace el
