#include "drill/drill_screen.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

struct DrillScreen : ProgramFixture {
  DrillScreen() { DrawDrillScreen(screen); }
  Cell at(int row, int col) const { return screen.cell(0, row, col); }
};

// The whole screen, text and colours, as a learner sees it before the first
// question: the menu bar, the key hints, the fill, the big box with the
// question-number box and its two panels, and the bands below.
TEST_F(DrillScreen, LayoutAndColours) {
  EXPECT_EQ(screen.activePage(), 0);
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_TRUE(LooksLike(screen.page(0), "drill_screen"));
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 3);
}

TEST_F(DrillScreen, ClockBoxShowsTheTimeOrTheFill) {
  DrawClockBox(screen, true);
  EXPECT_EQ(screen.text(0, 3, 69, 11), " \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(screen.text(0, 4, 69, 11), " \xBA 12:34 \xBA ");
  EXPECT_EQ(screen.text(0, 5, 69, 11), " \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC ");
  EXPECT_EQ(at(4, 72), (Cell{'1', 15, 3}));
  DrawClockBox(screen, false);
  for (int row = 3; row <= 5; ++row) {
    EXPECT_EQ(screen.text(0, row, 69, 11), std::string(11, '\xB1'));
    EXPECT_EQ(at(row, 79), (Cell{0xB1, 0, 7}));
  }
  EXPECT_EQ(screen.foreground(), 15);
  EXPECT_EQ(screen.background(), 4);
}

}  // namespace
}  // namespace el
