#include "drill/feedback_flag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drill/drill_screen.h"
#include "support/program_fixture.h"

namespace el {
namespace {

struct Feedback : ProgramFixture {
  Feedback() {
    DrawDrillScreen(screen);
    screen.setColor(Palette::FlagRow);
  }
  // Seeds the random source so that the next praise word is word i.
  void nextPraiseWordIs(int i) {
    for (double seed = 0;; ++seed) {
      Random probe;
      probe.seed(seed);
      if (probe.draw(kPraiseWords) == i) {
        program.random.seed(seed);
        return;
      }
    }
  }
  // Where the word stands in each frame of row 21 (the first column of it).
  std::vector<int> flagPositions(std::string_view word) const {
    std::vector<int> positions;
    for (const auto& frame : terminal.frames()) {
      for (int col = 1; col + static_cast<int>(word.size()) - 1 <= kColumns; ++col) {
        bool match = true;
        for (std::size_t i = 0; i < word.size() && match; ++i) {
          match = frame.page[CellIndex(21, col + static_cast<int>(i))].ch ==
                  static_cast<unsigned char>(word[i]);
        }
        if (match) positions.push_back(col);
      }
    }
    return positions;
  }
};

TEST_F(Feedback, AnErrorGetsAPlainGutWithoutFlag) {
  nextPraiseWordIs(3);
  ShowFeedback(program.drill, true);
  EXPECT_EQ(screen.text(0, 21, 4, 4), "Gut!");
  EXPECT_EQ(screen.cell(0, 21, 4), (Cell{'G', 15, 4}));
  EXPECT_EQ(program.counters.totallyCorrect, 0);
  EXPECT_DOUBLE_EQ(terminal.elapsed(), 1.0);
  EXPECT_EQ(flagPositions("Gut!"), std::vector<int>{4});
}

TEST_F(Feedback, TheFlagRunsOutToColumn80AndBack) {
  nextPraiseWordIs(6);  // "Weiter so!", ten characters
  program.settings.options.FlagSpeed = 1;
  ShowFeedback(program.drill, false);
  EXPECT_EQ(program.counters.totallyCorrect, 1);
  std::vector<int> expected{4};  // the word stands still first
  for (int p = 4; p <= 69; ++p) expected.push_back(p + 1);
  for (int p = 69; p >= 4; --p) expected.push_back(p + 1);
  // Every step shows its frame: the turn stands at column 70 for two frames.
  EXPECT_EQ(flagPositions("Weiter so!"), expected);
  EXPECT_EQ(screen.text(0, 21, 4, 12), " Weiter so! ");
  // 132 steps of 100 delay units after the one-second pause.
  EXPECT_NEAR(terminal.elapsed(), 1 + 132 * 100 * kFlagDelayUnit, 1e-9);
}

TEST_F(Feedback, TheFlagsPaceIsProportionalToTheSpeed) {
  for (float speed : {0.0625f, 0.5f, 2.0f, 256.0f}) {
    ScriptedTerminal clock;
    TextScreen console(clock);
    Program p(console);
    LoadGrammarTables(p.tables);
    p.settings.options.FlagSpeed = speed;
    p.random.seed(0);
    const int length = static_cast<int>(p.tables.PraiseWords[Random(p.random).draw(7)].size());
    ShowFeedback(p.drill, false);
    const double steps = 2.0 * (76 - length);
    EXPECT_NEAR(clock.elapsed() - 1, steps * std::floor(100 * speed) * kFlagDelayUnit, 1e-6)
        << speed;
  }
}

}  // namespace
}  // namespace el
