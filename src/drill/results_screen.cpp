#include "drill/results_screen.h"

#include <string>

#include "console/box.h"

namespace el {
namespace {

// The grade of a percentage by the lowest percentage of each grade.
int GradeOf(int percent, const std::array<int, 6>& lowest) {
  for (int grade = 0; grade < 6; ++grade) {
    if (percent >= lowest[grade]) return grade;
  }
  return 6;
}

int AttemptsGrade(int attempted) {
  if (attempted >= 20) return 0;
  if (attempted >= 18) return 1;
  if (attempted >= 15) return 2;
  if (attempted >= 10) return 3;
  if (attempted >= 5) return 5;
  return kNotGraded;
}

}  // namespace

Grades GradeRun(int correctKeystrokes, int totalKeystrokes, int totallyCorrect,
                int questionNumber) {
  Grades grades;
  const int attempted = questionNumber - 1;
  grades.attempts = AttemptsGrade(attempted);
  if (attempted >= 5 && totalKeystrokes > 0) {
    grades.keystrokes =
        GradeOf(100 * correctKeystrokes / totalKeystrokes, {97, 90, 80, 70, 60, 40});
  }
  if (attempted >= 5 && totallyCorrect > 0) {
    grades.totallyCorrect = GradeOf(100 * totallyCorrect / attempted, {95, 88, 75, 60, 33, 16});
  }
  if (grades.attempts != kNotGraded && grades.keystrokes != kNotGraded &&
      grades.totallyCorrect != kNotGraded) {
    // The mean of the three, rounded to the nearest grade.
    grades.final = (grades.attempts + grades.keystrokes + grades.totallyCorrect + 1) / 3;
  }
  return grades;
}

void ShowResults(TextScreen& s, PageRole below, int correctKeystrokes, int totalKeystrokes,
                 int totallyCorrect, int questionNumber) {
  const Grades grades =
      GradeRun(correctKeystrokes, totalKeystrokes, totallyCorrect, questionNumber);
  // A key that cut the last pause short must not also close the evaluation
  // before it was seen.
  s.dropKeys();
  s.copyPage(below, PageRole::Overlay);
  s.selectPages(PageRole::Overlay, below);
  s.setColor(Palette::Frame);
  DrawFrame(s, 7, 3, 23, 78, FrameLine::Single, true);
  s.setColor(Palette::ResultsText);
  auto at = [&s](int row, int col, std::string_view text) {
    s.locate(row, col);
    s.print(text);
  };
  at(9, 25, "Results of Practice Session");
  at(12, 12, "Number attempted: ");
  at(12, 37, GradeNames[grades.attempts]);
  at(14, 12, "Keystroke score: ");
  at(14, 37, GradeNames[grades.keystrokes]);
  at(16, 12, "Totally correct score: ");
  at(16, 37, GradeNames[grades.totallyCorrect]);
  at(18, 12, std::string(42, '\xC4'));
  at(20, 12, "Final Grade:");
  at(20, 37, GradeNames[grades.final]);
  s.selectPages(PageRole::Overlay, PageRole::Overlay);
  s.setColor(Palette::ContinuePrompt);
  at(25, 30, "Press any key to continue");
  s.waitKey();
  s.selectPages(below, below);
}

}  // namespace el
