#include "app/run_program.h"

#include "console/format.h"
#include "drill/answer_entry.h"
#include "drill/drill_screen.h"
#include "drill/exit_confirmation.h"
#include "drill/feedback_flag.h"
#include "drill/question_generation.h"
#include "drill/results_screen.h"
#include "reference/title_screen.h"

namespace el {
namespace {

constexpr int kQuestionsPerRun = 20;

void ReadSettings(Program& program) {
  const Result<Settings> read = ReadSettingsFile(program.files.settings);
  program.settings = *read;
  for (const std::string& problem : read.problems()) NoteProblem(program.messages, problem);
}

void RunQuestion(Program& program) {
  TextScreen& s = program.screen;
  Drill& drill = program.drill;
  const int number = program.counters.questionNumber;
  bool drawNewPhrase = true;
  double pauseSeconds = 2;
  bool flagEndedByKey = false;
  for (bool answered = false; !answered;) {
    if (drawNewPhrase) {
      s.setColor(15, 1);
      GenerateQuestion(drill);
    }
    s.setColor(15, 0);
    s.locate(15, number >= 10 ? 38 : 39);
    s.printLine(formatNumber(number));
    ShowQuestion(drill);
    // The flags are derived after the phrase is shown, so a changed gender
    // hint appears from the next display on.
    const std::string& options = program.settings.OptionSelection;
    program.flags.ShowClock = IsOn(options, 1);
    program.flags.SoundBeep = IsOn(options, 2);
    program.flags.ShowGender = IsOn(options, 3);
    DrawClockBox(s, program.flags.ShowClock);
    const Answer answer = TakeAnswer(drill);
    switch (answer.end) {
      case AnswerEnd::Completed:
        pauseSeconds = drill.hooks.questionFinished(drill, answer);
        flagEndedByKey = ShowFeedback(drill, answer.hadError);
        answered = true;
        break;
      case AnswerEnd::AnswerShown:
        pauseSeconds = drill.hooks.questionFinished(drill, answer);
        answered = true;
        break;
      case AnswerEnd::NewPhrase: drawNewPhrase = true; break;
      case AnswerEnd::SamePhrase:
      case AnswerEnd::AfterEsc: drawNewPhrase = false; break;
    }
  }
  // A key that ended the flag has also ended the question.
  if (!flagEndedByKey) s.pause(pauseSeconds);
  s.copyPage(0, 1);
  DrawDrillFrame(s);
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
    DrawDrillScreen(s);
    program.random.seed(s.secondsSinceMidnight());
    program.counters = RunCounters{};
    program.flags.ShowGender = IsOn(program.settings.OptionSelection, 3);
    ShowTitleScreen(s, program.hooks.runStarted(program.drill));
    for (int number = 1; number <= kQuestionsPerRun; ++number) {
      program.counters.questionNumber = number;
      RunQuestion(program);
    }
    program.counters.questionNumber = kQuestionsPerRun + 1;
    const RunCounters& c = program.counters;
    ShowResults(s, c.correctKeystrokes, c.totalKeystrokes, c.totallyCorrect, c.questionNumber);
    program.hooks.evaluationShown(program.drill);
    ConfirmExit(program.drill);
  }
}

}  // namespace el
