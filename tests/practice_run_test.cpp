#include <gtest/gtest.h>

#include "app/run_program.h"
#include "console/program_exit.h"
#include "support/program_fixture.h"

namespace el {
namespace {

// Every phrase of these settings is a nominative feminine noun with the
// definite article: the answer is always "die" and the ending "e".
constexpr char kKnownAnswers[] = "1000\r\n0100\r\n10000000000\r\n111\r\n 1 \r\n";

struct PracticeRun : ProgramFixture {
  PracticeRun() { writeFile(program.files.settings, kKnownAnswers); }

  // Runs the program until it leaves; -1 when the script ran out first.
  int run() {
    try {
      RunProgram(program);
    } catch (const ProgramExit& exit) {
      return exit.status;
    } catch (const ScriptRanOut&) {
      return -1;
    }
  }

  // The frames that showed a text at a place, in the order shown.
  std::vector<const ScriptedTerminal::Frame*> framesShowing(int row, int col,
                                                            std::string_view text) const {
    std::vector<const ScriptedTerminal::Frame*> found;
    for (const auto& frame : terminal.frames()) {
      if (PageText(frame.page, row, col, static_cast<int>(text.size())) == text) {
        found.push_back(&frame);
      }
    }
    return found;
  }
  // Frames of the results screen, each with its grade texts.
  std::vector<std::string> gradesShown() const {
    std::vector<std::string> grades;
    const ScriptedTerminal::Frame* last = nullptr;
    for (const auto* frame : framesShowing(9, 25, "Results of Practice Session")) {
      if (last && last->page == frame->page) continue;
      std::string line;
      for (int row : {12, 14, 16, 20}) line += "[" + PageText(frame->page, row, 37, 19) + "]";
      grades.push_back(line);
      last = frame;
    }
    return grades;
  }

  ScriptedTerminal& answerRight() { return terminal.type("die").type("e"); }
};

TEST_F(PracticeRun, TwentyQuestionsWithRightWrongAndF10AnswersThenYes) {
  terminal.press(" ");  // dismisses the title window
  for (int q = 1; q <= 20; ++q) {
    if (q == 3) {
      terminal.type("x");  // one wrong letter, then the right ones
      answerRight();
    } else if (q == 7) {
      terminal.type("d");
      terminal.press(ExtendedKey(scan::F10));
    } else {
      answerRight();
    }
  }
  terminal.press("k");  // leaves the results
  terminal.type("Y");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(terminal.keysLeft(), 0u);

  const RunCounters& c = program.counters;
  EXPECT_EQ(c.questionNumber, 21);
  EXPECT_EQ(c.totalKeystrokes, 18 * 4 + 5 + 1);
  EXPECT_EQ(c.correctKeystrokes, 18 * 4 + 4 + 1);
  EXPECT_EQ(c.totallyCorrect, 18);
  EXPECT_EQ(terminal.bells().size(), 1u);  // the beep is on in these settings
  // 77 of 78 keystrokes right (98 %), 18 of 20 without error (90 %).
  ASSERT_EQ(gradesShown().size(), 1u);
  EXPECT_EQ(gradesShown()[0],
            "[Ausgezeichnet! (A+)][Ausgezeichnet! (A+)][Sehr gut! (A)      ][Ausgezeichnet! (A+)]");
  EXPECT_FALSE(framesShowing(21, 7,
                             "Auf Wiedersehen.  Bis zum n\x84"
                             "chsten Mal!")
                   .empty());
  EXPECT_EQ(settingsOnDisk(), kKnownAnswers);
}

TEST_F(PracticeRun, QuestionNumbersSitInTheirBox) {
  terminal.press(" ");
  for (int q = 1; q <= 10; ++q) answerRight();
  EXPECT_EQ(run(), -1);
  const auto nine = framesShowing(15, 38, "  9 ");
  const auto ten = framesShowing(15, 38, " 10 ");
  EXPECT_FALSE(nine.empty());
  EXPECT_FALSE(ten.empty());
}

TEST_F(PracticeRun, EscAtQuestionOneGradesNothingAndNoGoesOnWithTheSamePhrase) {
  terminal.press(" ");
  terminal.type("di");
  terminal.press(Key(1, kEsc));
  terminal.press("k");
  terminal.type("n");
  EXPECT_EQ(run(), -1);  // waits for the answer again
  ASSERT_EQ(gradesShown().size(), 1u);
  EXPECT_EQ(gradesShown()[0], "[" + std::string(19, ' ') + "][" + std::string(19, ' ') + "][" +
                                  std::string(19, ' ') + "][" + std::string(19, ' ') + "]");
  // The same phrase with empty blanks, the counts kept, the file written.
  EXPECT_EQ(program.counters.questionNumber, 1);
  EXPECT_EQ(program.counters.totalKeystrokes, 2);
  EXPECT_EQ(screen.text(0, 14, 49, 4), "___ ");
  EXPECT_EQ(screen.visiblePage(), 0);
  EXPECT_EQ(settingsOnDisk(), kKnownAnswers);
}

TEST_F(PracticeRun, EscAtQuestionSixGradesFiveAttempts) {
  terminal.press(" ");
  for (int q = 1; q <= 5; ++q) answerRight();
  terminal.press(Key(1, kEsc));
  terminal.press("k");
  terminal.press(Key(1, kEsc));  // ESC at the exit box leaves like Y
  EXPECT_EQ(run(), 0);
  ASSERT_EQ(gradesShown().size(), 1u);
  EXPECT_EQ(gradesShown()[0],
            "[Mangelhaft (D-)    ][Ausgezeichnet! (A+)][Ausgezeichnet! (A+)][Gut (B)            ]");
}

TEST_F(PracticeRun, OtherKeysAtTheExitBoxDoNothing) {
  terminal.press(" ");
  terminal.press(Key(1, kEsc));
  terminal.press("k");
  terminal.press(ExtendedKey(scan::Up)).press(ExtendedKey(scan::F1)).type("q");
  terminal.type("N");
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(screen.visiblePage(), 0);
  const auto box = framesShowing(8, 22, "Exit from program.  Are you sure?  Y/N");
  EXPECT_FALSE(box.empty());
}

TEST_F(PracticeRun, NoAfterTwentyStartsAFreshRunWithTheTitle) {
  terminal.press(" ");
  for (int q = 1; q <= 20; ++q) answerRight();
  terminal.press("k");
  terminal.type("N");
  EXPECT_EQ(run(), -1);  // the second title waits for a key
  EXPECT_EQ(framesShowing(8, 8, "EndungsLehrer").size() >= 2, true);
  EXPECT_EQ(program.counters.totallyCorrect, 0);
  EXPECT_EQ(program.counters.totalKeystrokes, 0);
  EXPECT_EQ(settingsOnDisk(), kKnownAnswers);
}

TEST_F(PracticeRun, ShowGenderReachesThePanelOneQuestionLater) {
  writeFile(program.files.settings, "1000\r\n0100\r\n10000000000\r\n110\r\n 1 \r\n");
  terminal.press(" ");
  // F8, down to Show Gender, switch it on, close: a new phrase for question 1.
  terminal.press(ExtendedKey(scan::F8)).press(ExtendedKey(scan::Down));
  terminal.press(ExtendedKey(scan::Down)).type(" ").press(Key(1, kEsc));
  answerRight();
  EXPECT_EQ(run(), -1);  // question 2 waits for its answer
  int hintsAtOne = 0, hintsAtTwo = 0, framesAtTwo = 0;
  for (const auto& frame : terminal.frames()) {
    const bool hint = PageText(frame.page, 16, 15, 2) == "f.";
    if (PageText(frame.page, 15, 39, 3) == " 1 ") hintsAtOne += hint;
    if (PageText(frame.page, 15, 39, 3) == " 2 ") {
      ++framesAtTwo;
      hintsAtTwo += hint;
    }
  }
  EXPECT_EQ(hintsAtOne, 0);
  EXPECT_GT(framesAtTwo, 0);
  EXPECT_EQ(hintsAtTwo, framesAtTwo);
  EXPECT_EQ(program.settings.options.switches, "111");
}

TEST_F(PracticeRun, KeysTypedDuringThePauseAreNotJudged) {
  terminal.press(" ");
  answerRight();
  terminal.pressDuringPause("x", 0.5);  // cuts the praise pause short
  answerRight();
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(program.counters.totalKeystrokes, 8);
  EXPECT_EQ(program.counters.correctKeystrokes, 8);
}

TEST_F(PracticeRun, AKeyThatCutsTheLastPauseShortLeavesTheEvaluationStanding) {
  terminal.press(" ");
  for (int q = 1; q <= 20; ++q) answerRight();
  terminal.pressDuringPause("k", 3.5);  // during the pause after question 20
  terminal.press("k", 10);              // read the evaluation, then leave it
  terminal.type("Y");
  EXPECT_EQ(run(), 0);
  // The evaluation stays on screen until the next key, seconds later.
  const auto& frames = terminal.frames();
  auto shown = std::find_if(frames.begin(), frames.end(), [&](const auto& frame) {
    return PageText(frame.page, 9, 25, 27) == "Results of Practice Session";
  });
  ASSERT_NE(shown, frames.end());
  auto next = std::next(shown);
  ASSERT_NE(next, frames.end());
  EXPECT_GE(next->time - shown->time, 5.0);
}

TEST_F(PracticeRun, MissingSettingsFileStartsFromTheDeliveredOnesAndAppearsAtTheExitBox) {
  std::filesystem::remove(program.files.settings);
  terminal.press(" ");
  terminal.press(Key(1, kEsc));
  terminal.press("k");
  terminal.type("y");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(settingsOnDisk(), FormatSettings(DeliveredSettings()));
  EXPECT_TRUE(program.messages.empty());
}

TEST_F(PracticeRun, UnwritableSettingsFileIsNoticedAtTheExitBoxAndReported) {
  // A folder in the way cannot be replaced by a file, whoever runs the test.
  std::filesystem::remove(program.files.settings);
  std::filesystem::create_directory(program.files.settings);
  std::filesystem::create_directory(program.files.settings + "/keep");
  terminal.press(" ");
  terminal.press(Key(1, kEsc));
  terminal.press("k");
  terminal.type("n");
  EXPECT_EQ(run(), -1);
  const auto notices = framesShowing(21, 1, " Settings not saved: ");
  ASSERT_FALSE(notices.empty());
  EXPECT_NE(PageText(notices[0]->page, 21, 1, 80).find("adjdef"), std::string::npos);
  EXPECT_EQ(screen.text(0, 21, 1, 20), std::string(20, ' '));  // the drill page is untouched
  EXPECT_FALSE(program.messages.empty());
}

}  // namespace
}  // namespace el
