#include "reference/title_screen.h"

#include <gtest/gtest.h>

#include "drill/drill_screen.h"
#include "support/program_fixture.h"

namespace el {
namespace {

struct TitleScreen : ProgramFixture {};

TEST_F(TitleScreen, WindowOverTheDrillScreenAndTheKeyStaysQueued) {
  DrawDrillScreen(screen);
  const Page drill = screen.page(0);
  const Page popups = screen.page(1);
  terminal.press("x");
  ShowTitleScreen(screen);
  const Page& shown = terminal.frames().back().page;
  auto text = [&](int row, int col, int n) { return PageText(shown, row, col, n); };
  EXPECT_EQ(text(8, 8, 13), "EndungsLehrer");
  EXPECT_EQ(shown[CellIndex(8, 8)], (Cell{'E', 14, 0}));
  EXPECT_EQ(text(10, 8, 21), "I. Adjective Endings ");
  EXPECT_EQ(text(21, 26, 27), " Press any key to continue ");
  EXPECT_EQ(shown[CellIndex(21, 26)], (Cell{' ', 15, 4}));
  EXPECT_EQ(text(6, 2, 3), " \xC9\xCD");
  EXPECT_EQ(text(18, 77, 3), "\xCD\xBC ");
  EXPECT_EQ(shown[CellIndex(13, 5)], (Cell{' ', 15, 1}));
  EXPECT_EQ(shown[CellIndex(17, 44)], (Cell{' ', 15, 1}));
  EXPECT_EQ(shown[CellIndex(14, 10)].fg, 9);
  EXPECT_EQ(shown[CellIndex(14, 10)].bg, 1);
  EXPECT_EQ(shown[CellIndex(14, 50)].fg, 14);
  EXPECT_EQ(shown[CellIndex(1, 1)], drill[CellIndex(1, 1)]);  // the menu bar shows around it
  EXPECT_EQ(shown[CellIndex(23, 1)], drill[CellIndex(23, 1)]);
  // The credit lines stay inside the frame and the blue panel.
  for (int row = 14; row <= 16; ++row) {
    EXPECT_EQ(shown[CellIndex(row, 69)].ch, ' ');
    EXPECT_EQ(shown[CellIndex(row, 33)].bg, 1);
  }
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_EQ(screen.page(1), popups);
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_EQ(screen.activePage(), 0);
  EXPECT_EQ(screen.readKey(), "x");
}

}  // namespace
}  // namespace el
