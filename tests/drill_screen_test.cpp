#include "drill/drill_screen.h"

#include <gtest/gtest.h>

#include "menu/menu_bar.h"
#include "support/program_fixture.h"

namespace el {
namespace {

struct DrillScreen : ProgramFixture {
  DrillScreen() { DrawDrillScreen(screen); }
  Cell at(int row, int col) const { return screen.cell(0, row, col); }
};

TEST_F(DrillScreen, LayoutAndColours) {
  EXPECT_EQ(screen.activePage(), 0);
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_EQ(screen.text(0, 1, 1, 80), kMenuBarText);
  EXPECT_EQ(at(1, 80), (Cell{' ', 0, 3}));
  EXPECT_EQ(screen.text(0, 2, 1, 13), " f10  Answer ");
  EXPECT_EQ(screen.text(0, 3, 1, 13), " ESC  Exit   ");
  EXPECT_EQ(at(3, 2), (Cell{'E', 4, 7}));
  EXPECT_EQ(at(3, 7), (Cell{'E', 0, 7}));
  struct Fill {
    int row, col;
  };
  for (Fill f : {Fill{2, 14}, Fill{2, 80}, Fill{11, 1}, Fill{12, 1}, Fill{18, 80}, Fill{20, 40},
                 Fill{4, 70}}) {
    EXPECT_EQ(at(f.row, f.col), (Cell{0xB1, 0, 7})) << f.row << "," << f.col;
  }
  // The big box, its margin, the question-number box and the two panels.
  EXPECT_EQ(screen.text(0, 12, 2, 4), " \xC9\xCD\xCD");
  EXPECT_EQ(screen.text(0, 12, 76, 4), "\xCD\xCD\xBB ");
  EXPECT_EQ(screen.text(0, 18, 2, 3), " \xC8\xCD");
  EXPECT_EQ(at(18, 78), (Cell{0xBC, 14, 0}));
  EXPECT_EQ(at(15, 3), (Cell{0xBA, 14, 0}));
  EXPECT_EQ(at(15, 78), (Cell{0xBA, 14, 0}));
  EXPECT_EQ(at(15, 79), (Cell{' ', 14, 0}));
  EXPECT_EQ(screen.text(0, 13, 35, 10), " \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(screen.text(0, 15, 35, 9), " \xBA      \xBA");
  EXPECT_EQ(screen.text(0, 17, 36, 8), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  for (int row = 13; row <= 17; ++row) {
    EXPECT_EQ(at(row, 5), (Cell{' ', 15, 1}));
    EXPECT_EQ(at(row, 34), (Cell{' ', 15, 1}));
    EXPECT_EQ(at(row, 45), (Cell{' ', 15, 4}));
    EXPECT_EQ(at(row, 76), (Cell{' ', 15, 4}));
    EXPECT_EQ(at(row, 4), (Cell{' ', 14, 0}));
    EXPECT_EQ(at(row, 77), (Cell{' ', 14, 0}));
  }
  for (int col = 1; col <= 80; ++col) {
    EXPECT_EQ(at(21, col), (Cell{' ', 15, 4}));
    EXPECT_EQ(at(22, col), (Cell{' ', 15, 3}));
    EXPECT_EQ(at(25, col), (Cell{' ', 15, 3}));
  }
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 3);
}

TEST_F(DrillScreen, ClockBoxShowsTheTimeOrTheFill) {
  program.flags.ShowClock = true;
  DrawClockBox(screen, program.flags.ShowClock);
  EXPECT_EQ(screen.text(0, 3, 69, 11), " \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(screen.text(0, 4, 69, 11), " \xBA 12:34 \xBA ");
  EXPECT_EQ(screen.text(0, 5, 69, 11), " \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC ");
  EXPECT_EQ(at(4, 72), (Cell{'1', 15, 3}));
  program.flags.ShowClock = false;
  DrawClockBox(screen, program.flags.ShowClock);
  for (int row = 3; row <= 5; ++row) {
    EXPECT_EQ(screen.text(0, row, 69, 11), std::string(11, '\xB1'));
    EXPECT_EQ(at(row, 79), (Cell{0xB1, 0, 7}));
  }
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 4);
}

}  // namespace
}  // namespace el
