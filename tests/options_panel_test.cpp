#include "menu/options_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/menu_fixture.h"

namespace el {
namespace {

constexpr float kSpeedSteps[] = {0.0625f, 0.125f, 0.25f, 0.5f, 1, 2, 4, 8, 16, 32, 64, 128, 256};

struct OptionsPanelTest : MenuScenario {
  // Opens the options panel, goes to the speed row and presses SPACE there
  // the given number of times.
  void stepSpeed(int times) {
    for (int i = 0; i < 3; ++i) terminal.press(Ext(scan::Down));
    for (int i = 0; i < times; ++i) terminal.press(kSpaceKey);
    openMenu(6, {kEscKey});
  }
  // The marks shown at column 66, one character per row.
  static std::string marks(const Page& page) {
    std::string shown;
    for (int row = 3; row <= 6; ++row) shown += text(page, row, 66, 2) == "\xFB " ? '1' : '0';
    return shown;
  }
};

TEST_F(OptionsPanelTest, DrawsItsFourRowsWithTheCursorOnTheFirst) {
  program.settings.options.switches = "101";
  program.settings.options.FlagSpeed = 1;
  openMenu(6, {kEscKey});
  const Page& p = last();
  EXPECT_EQ(text(p, 3, 66, 14), "\xFB Show Clock  ");
  EXPECT_EQ(text(p, 4, 66, 14), "  Sound Beep  ");
  EXPECT_EQ(text(p, 5, 66, 14), "\xFB Show Gender ");
  // A string of three characters leaves the speed row unmarked.
  EXPECT_EQ(text(p, 6, 66, 15), "  Speed:  1   \xB3");
  EXPECT_TRUE(colours(p, 3, 66, 14, 15, 0));
  for (int row = 4; row <= 6; ++row) EXPECT_TRUE(colours(p, row, 66, 14, 0, 3));
  EXPECT_EQ(text(p, 21, 30, 21), " Press {ESC} to exit ");
}

TEST_F(OptionsPanelTest, SpaceSwitchesTheFirstThreeRows) {
  struct Case {
    int row;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {1, "111", "011"}, {2, "1110", "1010"}, {3, "0000", "1101"}, {3, "11x", "111"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    program.settings.options.switches = c.before;
    for (int i = 1; i < c.row; ++i) terminal.press(Ext(scan::Down));
    openMenu(6, {kSpaceKey, kEscKey});
    EXPECT_EQ(program.settings.options.switches, c.after);
  }
}

TEST_F(OptionsPanelTest, AllFourOffIsSwitchedOnByTheNextKeyOtherThanSpace) {
  program.settings.options.switches = "0000";
  openMenu(6, {Ext(scan::Down), kEscKey});
  EXPECT_EQ(program.settings.options.switches, "1111");
  EXPECT_EQ(marks(last()), "1111");
  EXPECT_TRUE(colours(last(), 4, 66, 14, 15, 0));
}

TEST_F(OptionsPanelTest, TheSpeedStandsAfterTheWordOrOverItsColonWhenBelowAQuarter) {
  struct Case {
    float speed;
    const char* row;  // columns 68 to 80
  };
  const Case cases[] = {
      {0.0625f, "Speed .0625 \xB3"},
      {0.125f, "Speed .125  \xB3"},
      {0.25f, "Speed:  .25 \xB3"},
      {0.5f, "Speed:  .5  \xB3"},
      {1, "Speed:  1   \xB3"},
      {16, "Speed:  16  \xB3"},
      {256, "Speed:  256 \xB3"},
      // From an edited file: the digits are cut before the box's edge.
      {0.1234567f, "Speed .12345\xB3"},
      {3.141593f, "Speed:  3.14\xB3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    program.settings.options.FlagSpeed = c.speed;
    openMenu(6, {kEscKey});
    EXPECT_EQ(text(last(), 6, 68, 13), c.row);
    EXPECT_EQ(text(last(), 7, 65, 3), "\xC0\xC4\xC4");
  }
}

TEST_F(OptionsPanelTest, SpaceOnTheSpeedRowDoublesTheSpeedAndWrapsToTheFastest) {
  struct Case {
    float before;
    int presses;
    float after;
  };
  const Case cases[] = {{1, 1, 2}, {256, 1, 0.0625f}, {0.125f, 1, 0.25f}, {128, 2, 0.0625f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    program.settings.options.switches = "0000";  // SPACE there never switches them on
    program.settings.options.FlagSpeed = c.before;
    stepSpeed(c.presses);
    EXPECT_EQ(program.settings.options.FlagSpeed, c.after);
    // Down reached the row, so the four were switched on before the steps.
    EXPECT_EQ(program.settings.options.switches, "1111");
    EXPECT_TRUE(colours(last(), 6, 66, 14, 15, 0));
  }
  program.settings.options.switches = "1010";
  program.settings.options.FlagSpeed = 0.125f;
  stepSpeed(1);
  EXPECT_EQ(program.settings.options.switches, "1010");
  EXPECT_EQ(text(last(), 6, 68, 12), "Speed:  .25 ");
}

TEST_F(OptionsPanelTest, ThirteenStepsBringEverySpeedBackToItself) {
  for (float speed : kSpeedSteps) {
    SCOPED_TRACE(speed);
    program.settings.options.FlagSpeed = speed;
    stepSpeed(13);
    EXPECT_EQ(program.settings.options.FlagSpeed, speed);
  }
}

TEST_F(OptionsPanelTest, ASpeedFromAnEditedFileEndsUpInTheStepsAndNeverPassesTheSlowest) {
  const float edited[] = {0.3f, 255.9f, 1e-6f, 200};
  for (float speed : edited) {
    SCOPED_TRACE(speed);
    program.settings.options.FlagSpeed = speed;
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
      stepSpeed(1);
      seen.push_back(program.settings.options.FlagSpeed);
      EXPECT_LE(program.settings.options.FlagSpeed, 256);
      EXPECT_GT(program.settings.options.FlagSpeed, 0);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), 0.0625f), seen.end());
  }
}

TEST_F(OptionsPanelTest, ThePanelReturnsTheKeyThatEndedItInRed) {
  for (const Key& ender : {kEscKey, kEnterKey, Ext(scan::Left), Ext(scan::F4)}) {
    SCOPED_TRACE(ScanCode(ender));
    terminal.press(Ext(scan::Down)).press(Ext(scan::Down)).press(Ext(scan::Down));
    terminal.press(kSpaceKey).press(ender);
    EXPECT_EQ(OptionsPanel(program.menu), ender);
    EXPECT_EQ(screen.foreground(), 15);
    EXPECT_EQ(screen.background(), 4);
  }
}

}  // namespace
}  // namespace el
