#include "app/run_program.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/format.h"
#include "console/program_exit.h"
#include "drill/answer_entry.h"
#include "drill/drill_screen.h"
#include "drill/exit_confirmation.h"
#include "drill/feedback_flag.h"
#include "drill/question_generation.h"
#include "drill/results_screen.h"
#include "menu/menu_bar.h"
#include "reference/title_screen.h"

namespace el {
namespace {

constexpr int kQuestionsPerRun = 20;
constexpr std::string_view kWordsMissed =
    "Words file: none of its words fit the selections; the built-in words were used";

void ReadSettings(Program& program) {
  const Result<Settings> read = ReadSettingsFile(program.files.settings);
  program.settings = *read;
  for (const std::string& problem : read.problems()) NoteProblem(program.messages, problem);
}

// Writes the settings file; a failure is remembered for standard error
// too, so a caller may leave the result.
Result<> WriteSettings(Program& program) {
  Result<> saved = WriteSettingsFile(program.files.settings, program.settings);
  if (!saved) NoteProblem(program.messages, saved.problem());
  return saved;
}

// The end of a run, after ESC or the last question: the evaluation, what
// the mode shows after it, the settings saved and the exit box. Returns
// when the learner stays.
void EndRun(Program& program) {
  TextScreen& s = program.screen;
  const RunCounters& c = program.counters;
  ShowResults(s, PageRole::Drill, c.correctKeystrokes, c.totalKeystrokes, c.totallyCorrect,
              c.questionNumber);
  program.hooks.evaluationShown(program.drill);
  ConfirmExit(program);
}

// Draws the phrase of a question: the mode's, or else the design's.
void DrawQuestion(Program& program) {
  program.screen.setColor(Palette::GrammarPanel);
  if (!program.hooks.drawQuestion(program.drill)) GenerateQuestion(program.drill);
  // A phrase of the tables' words where the --words file's were asked for:
  // none of them fits the selections.
  const RunWords* words = program.words;
  if (words != nullptr && words->origin == WordsOrigin::WordsOption &&
      program.question.words == nullptr) {
    program.wordsMissed = true;
  }
}

// Shows the question with its number, then takes the gender hint from the
// options, so a changed hint appears from the next display on.
void ShowNumberedQuestion(Program& program) {
  TextScreen& s = program.screen;
  const int number = program.counters.questionNumber;
  s.setColor(Palette::QuestionNumber);
  s.locate(15, number >= 10 ? 38 : 39);
  s.printLine(formatNumber(number));
  ShowQuestion(program.drill);
  const Options& options = program.settings.options;
  program.genderHint = options.showGender();
  DrawClockBox(s, options.showClock());
}

// One question, until it is answered or its answer shown: a menu draws a
// new phrase or shows the same one again, and so does a declined exit.
void RunQuestion(Program& program) {
  TextScreen& s = program.screen;
  Drill& drill = program.drill;
  bool drawNewPhrase = true;
  double pauseSeconds = 2;
  bool flagEndedByKey = false;
  for (bool answered = false; !answered;) {
    if (drawNewPhrase) DrawQuestion(program);
    ShowNumberedQuestion(program);
    program.hooks.questionShown(drill);
    const Answer answer = TakeAnswer(drill, program.settings.options.soundBeep());
    switch (answer.end) {
      case AnswerEnd::Completed:
        pauseSeconds = program.hooks.questionFinished(drill, answer);
        flagEndedByKey = ShowFeedback(drill, answer.hadError);
        answered = true;
        break;
      case AnswerEnd::Shown:
        pauseSeconds = program.hooks.questionFinished(drill, answer);
        answered = true;
        break;
      case AnswerEnd::Menu:
        drawNewPhrase = DrawsNewPhrase(MenuBar(program.menu, answer.menuItem));
        break;
      case AnswerEnd::Escape:
        EndRun(program);
        drawNewPhrase = false;
        break;
    }
  }
  // A key that ended the flag has also ended the question.
  if (!flagEndedByKey) s.pause(pauseSeconds);
  s.copyPage(PageRole::Drill, PageRole::Popup);
  DrawDrillFrame(s);
}

[[noreturn]] void RunRuns(Program& program) {
  TextScreen& s = program.screen;
  for (;;) {
    // Every run starts from what is on disk and from the first built-in item.
    s.selectPages(PageRole::Popup, PageRole::Popup);
    s.clear();
    ReadSettings(program);
    LoadGrammarTables(program.tables);
    DrawDrillScreen(s);
    program.random.seed(s.secondsSinceMidnight());
    program.counters = RunCounters{};
    program.wordsMissed = false;
    program.genderHint = program.settings.options.showGender();
    ShowTitleScreen(s, PageRole::Drill, program.hooks.runStarted(program.drill));
    for (int number = 1; number <= kQuestionsPerRun; ++number) {
      program.counters.questionNumber = number;
      RunQuestion(program);
    }
    program.counters.questionNumber = kQuestionsPerRun + 1;
    EndRun(program);
  }
}

}  // namespace

void ConfirmExit(Program& program) {
  TextScreen& s = program.screen;
  // Saved before the question is asked, so also when the learner stays.
  std::optional<std::string> notice;
  if (const Result<> saved = WriteSettings(program); !saved) {
    notice = "Settings not saved: " + saved.problem();
  } else {
    notice = program.hooks.exitNotice();
  }
  // The mode's own problem first: a history not kept matters more.
  if (!notice && program.wordsMissed) notice = std::string(kWordsMissed);
  if (!notice && program.words != nullptr) notice = program.words->notice;
  if (!AskToLeave(s, PageRole::Drill, notice)) return;
  ShowFarewell(s, PageRole::Drill);
  WriteSettings(program);
  ClearOnLeaving(s);
  throw ProgramExit{0, false};
}

void RunProgram(Program& program) {
  try {
    RunRuns(program);
  } catch (const ProgramExit& exit) {
    // A signal or a hang-up leaves without the exit box: the settings are
    // saved on the way out.
    if (exit.saveSettings) WriteSettings(program);
    throw;
  }
}

}  // namespace el
