#include "drill/results_screen.h"

#include <gtest/gtest.h>

#include "drill/drill_screen.h"
#include "support/program_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

TEST(Grades, TableOfRuns) {
  struct Case {
    int correct, total, totallyCorrect, questionNumber;
    Grades expected;
  };
  const Case cases[] = {
      // ESC at question 1 and with four questions closed: nothing is graded.
      {0, 0, 0, 1, {7, 7, 7, 7}},
      {12, 12, 4, 5, {7, 7, 7, 7}},
      // Five questions: all three measures, "Mangelhaft" for the attempts.
      {20, 20, 5, 6, {5, 0, 0, 2}},
      // Every question with a wrong letter: no totally-correct grade, no final.
      {100, 140, 0, 21, {0, 3, 7, 7}},
      // Every question answered with F10.
      {0, 0, 0, 21, {0, 7, 7, 7}},
      // Keystroke boundaries: 97 and 96 percent.
      {97, 100, 20, 21, {0, 0, 0, 0}},
      {96, 100, 20, 21, {0, 1, 0, 0}},
      // Totally correct 19 of 20 (95) and 17 of 20 (85).
      {100, 100, 19, 21, {0, 0, 0, 0}},
      {100, 100, 17, 21, {0, 0, 2, 1}},
      // Attempt bands.
      {50, 100, 3, 19, {1, 5, 5, 4}},
      {50, 100, 3, 16, {2, 5, 5, 4}},
      {30, 100, 1, 11, {3, 6, 6, 5}},
      {39, 100, 1, 10, {5, 6, 6, 6}},
  };
  for (const Case& c : cases) {
    Grades g = GradeRun(c.correct, c.total, c.totallyCorrect, c.questionNumber);
    EXPECT_EQ(g.attempts, c.expected.attempts) << c.questionNumber << " " << c.correct;
    EXPECT_EQ(g.keystrokes, c.expected.keystrokes) << c.questionNumber << " " << c.correct;
    EXPECT_EQ(g.totallyCorrect, c.expected.totallyCorrect) << c.questionNumber;
    EXPECT_EQ(g.final, c.expected.final) << c.questionNumber << " " << c.correct;
  }
}

TEST(Grades, FinalIsTheRoundedMean) {
  // Sums 0, 1, 2 and 17 of the three indices.
  EXPECT_EQ(GradeRun(100, 100, 20, 21).final, 0);  // 0+0+0
  EXPECT_EQ(GradeRun(100, 100, 19, 20).final, 0);  // 1+0+0
  EXPECT_EQ(GradeRun(96, 100, 19, 20).final, 1);   // 1+1+0
  EXPECT_EQ(GradeRun(1, 100, 1, 10).final, 6);     // 5+6+6
}

struct ResultsScreen : ProgramFixture {};

TEST_F(ResultsScreen, DrawnOverACopyOfTheDrillScreenAndKeyIsTaken) {
  DrawDrillScreen(screen);
  const Page drill = screen.page(0);
  terminal.press(ExtendedKey(scan::F1));
  ShowResults(screen, PageRole::Drill, 97, 100, 17, 21);
  const Page& shown = terminal.lastFrame();
  // The box with the run's figures and grades over the drill screen, which
  // shows around it.
  EXPECT_TRUE(LooksLike(shown, "results_screen"));
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_EQ(screen.readKey(), "");  // the key was consumed
}

}  // namespace
}  // namespace el
