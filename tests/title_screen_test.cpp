#include "reference/title_screen.h"

#include <gtest/gtest.h>

#include "drill/drill_screen.h"
#include "support/program_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

struct TitleScreen : ProgramFixture {};

TEST_F(TitleScreen, WindowOverTheDrillScreenAndTheKeyStaysQueued) {
  DrawDrillScreen(screen);
  const Page drill = screen.page(0);
  const Page popups = screen.page(1);
  terminal.press("x");
  ShowTitleScreen(screen, PageRole::Drill);
  const Page& shown = terminal.frames().back().page;
  // The window, its frame and its panels over the drill screen, which shows
  // around it.
  EXPECT_TRUE(LooksLike(shown, "title_screen"));
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_EQ(screen.page(1), popups);
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_EQ(screen.activePage(), 0);
  EXPECT_EQ(screen.readKey(), "x");
}

}  // namespace
}  // namespace el
