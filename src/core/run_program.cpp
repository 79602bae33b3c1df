/*
 * Drives the drill as an endless series of runs: each one reloads settings and tables, asks twenty
 * questions, shows the results and asks whether to leave. A question repeats display and answer
 * entry until it is completed or its answer is shown. Progress is kept in program.counters, and
 * the outer loop ends only by an exception, such as the ProgramExit that ConfirmExit throws.
 */
#include "core/run_program.h"

#include "core/drill_screen.h"
#include "core/exit_confirmation.h"
#include "core/format.h"
#include "drill/answer_entry.h"
#include "drill/feedback_flag.h"
#include "drill/question_generation.h"
#include "drill/results_screen.h"
#include "reference/title_screen.h"

namespace el {
namespace {

constexpr int kQuestionsPerRun = 20;

// A string too short to hold index i counts as off: "10" gives 1, 0 and 0 for indexes 0 to 2.
int OptionFlag(const std::string& options, std::size_t i) {
  return options.size() > i && options[i] == '1' ? 1 : 0;
}

void ReadSettings(Program& program) {
  std::vector<std::string> problems;
  program.settings = ReadSettingsFile(program.files.settings, problems);
  for (const std::string& problem : problems) NoteProblem(program, problem);
}

void RunQuestion(Program& program) {
  TextScreen& s = program.screen;
  const int number = program.counters.questionNumber;
  bool drawNewPhrase = true;
  for (bool answered = false; !answered;) {
    if (drawNewPhrase) {
      s.setColor(15, 1);
      GenerateQuestion(program);
    }
    s.setColor(15, 0);
    // Two-digit numbers start one column further left, so the last digit keeps its place: 9 starts
    // at 39, 10 at 38.
    s.locate(15, number >= 10 ? 38 : 39);
    s.printLine(formatNumber(number));
    ShowQuestion(program);
    // The flags are derived after the phrase is shown, so a changed gender
    // hint appears from the next display on.
    const std::string& options = program.settings.OptionSelection;
    program.ShowClock = OptionFlag(options, 0);
    program.SoundBeep = OptionFlag(options, 1);
    program.ShowGender = OptionFlag(options, 2);
    DrawClockBox(program);
    switch (TakeAnswer(program)) {
      case AnswerEnd::Completed:
        ShowFeedback(program);
        answered = true;
        break;
      case AnswerEnd::AnswerShown:
        answered = true;
        break;
      case AnswerEnd::NewPhrase:
        drawNewPhrase = true;
        break;
      case AnswerEnd::SamePhrase:
      case AnswerEnd::AfterEsc:
        drawNewPhrase = false;
        break;
    }
  }
  s.pause(2);
  s.copyPage(0, 1);
  DrawDrillFrame(program);
}

}  // namespace

void RunProgram(Program& program) {
  TextScreen& s = program.screen;
  for (;;) {
    // Every run starts from what is on disk and from the first built-in item.
    s.selectPages(1, 1);
    s.clear();
    ReadSettings(program);
    LoadGrammarTables(program.tables);
    DrawDrillScreen(program);
    program.random.seed(s.secondsSinceMidnight());
    program.counters = RunCounters{};
    // RunQuestion derives this flag only after its first display, so the first question of a run
    // needs it set from the settings just read.
    program.ShowGender = OptionFlag(program.settings.OptionSelection, 2);
    ShowTitleScreen(program);
    for (int number = 1; number <= kQuestionsPerRun; ++number) {
      program.counters.questionNumber = number;
      RunQuestion(program);
    }
    // The results receive the number after the last question, 21 for a full run.
    program.counters.questionNumber = kQuestionsPerRun + 1;
    const RunCounters& c = program.counters;
    ShowResults(program, c.correctKeystrokes, c.totalKeystrokes, c.totallyCorrect,
                c.questionNumber);
    ConfirmExit(program);
  }
}

}  // namespace el
