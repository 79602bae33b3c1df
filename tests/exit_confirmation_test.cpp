#include "drill/exit_confirmation.h"

#include <gtest/gtest.h>

#include "app/run_program.h"
#include "console/program_exit.h"
#include "drill/drill_screen.h"
#include "support/program_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

struct ExitBox : ProgramFixture {
  ExitBox() { DrawDrillScreen(screen); }
  int confirm() {
    try {
      ConfirmExit(program);
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }
};

TEST_F(ExitBox, BoxOverTheDrillScreenAndNoReturnsUnchanged) {
  const Page drill = screen.page(0);
  terminal.type("n");
  EXPECT_EQ(confirm(), -1);
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_EQ(screen.visiblePage(), 0);
  const Page& box = terminal.frames().back().page;
  // The box and its question over the drill screen, which shows around it.
  EXPECT_TRUE(LooksLike(box, "exit_box"));
  EXPECT_EQ(settingsOnDisk(), FormatSettings(program.settings));
}

TEST_F(ExitBox, YesShowsTheFarewellAndLeaves) {
  terminal.type("Y");
  EXPECT_EQ(confirm(), 0);
  // The finished farewell stands during the pause; the program then leaves
  // a cleared screen behind.
  const auto& frames = terminal.frames();
  ASSERT_GE(frames.size(), 2u);
  const Page* farewell = &frames[frames.size() - 2].page;
  for (const Cell& cell : frames.back().page) EXPECT_EQ(cell, (Cell{' ', 7, 0}));
  std::string row;
  for (int col = 1; col <= 80; ++col) row += static_cast<char>((*farewell)[CellIndex(21, col)].ch);
  EXPECT_EQ(row, "      " + std::string(kFarewell) + std::string(31, ' '));
  EXPECT_EQ((*farewell)[CellIndex(21, 7)], (Cell{'A', 15, 4}));
  // 2236 sliding steps, then the three-second pause, which no key cut short.
  EXPECT_NEAR(terminal.elapsed(), 2236 * kFarewellStepDelay + 3, 1e-9);
  EXPECT_EQ(screen.foreground(), 7);
}

TEST_F(ExitBox, OnlyEscYAndNCount) {
  terminal.press(ExtendedKey(scan::Down)).press(ExtendedKey(scan::F10)).type("xq ");
  terminal.press(Key(1, kEsc));
  // Pressed one second into the pause that follows the sliding letters.
  terminal.pressDuringPause("z", 2236 * kFarewellStepDelay + 1);
  EXPECT_EQ(confirm(), 0);
  EXPECT_NEAR(terminal.elapsed(), 2236 * kFarewellStepDelay + 1, 1e-9);
  EXPECT_EQ(screen.readKey(), "");  // waiting keys are discarded on the way out
}

}  // namespace
}  // namespace el
