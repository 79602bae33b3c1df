#include "coach/coach.h"

#include <string_view>
#include <utility>

#include "coach/reason.h"
#include "drill/answer_entry.h"
#include "drill/phrase.h"
#include "settings/settings_file.h"

namespace el {
namespace {

constexpr int kReasonRow = 23;
constexpr int kReasonColumn = 3;
// After F10 the explanation stays this long, twice the usual pause.
constexpr double kPauseAfterShownAnswer = 4;
constexpr double kPauseAfterAnswer = 2;
constexpr double kSecondsPerDay = 86400;

constexpr int kModeMarkRow = 2;
constexpr int kModeMarkColumn = 67;
constexpr std::string_view kModeMark = " Coach mode ";

Selections SelectionsOf(const Settings& settings) {
  return {settings.CaseSelection, settings.GenderSelection, settings.ArticleSelection};
}

GrammarCell CellOf(const CurrentQuestion& q) {
  return {q.articleTypeIndex, q.caseIndex, q.genderColumn};
}

// What the reasons name of the phrase on screen.
ReasonWords WordsOf(const GrammarTables& tables, const CurrentQuestion& q, const Phrase& phrase) {
  return {
      phrase.preposition, phrase.noun,
      q.words != nullptr ? std::string_view(NounOf(q).singular) : tables.Nouns[q.nounIndex].Stem};
}

// Rows 23 and 24 of the bottom band (and 25 for a whole answer), in its own
// colours; each line is padded to its full width, so a shorter reason
// leaves nothing of a longer one. The write position and colours are left as they were found, since
// the answer entry goes on where it stood.
void WriteReason(TextScreen& s, const ReasonLines& lines) {
  const int row = s.row();
  const int column = s.column();
  const ColorPair colors = s.colors();
  s.setColor(Palette::Reason);
  int at = kReasonRow;
  for (std::string line : {lines.first, lines.second, lines.third}) {
    if (line.empty()) break;
    line.resize(kReasonWidth, ' ');
    s.locate(at++, kReasonColumn);
    s.print(line);
  }
  s.setColor(colors);
  s.locate(row, column);
}

// A history that takes a moment to read (some 50 ms): the screen says what
// the wait is for.
constexpr std::int64_t kLongHistory = std::int64_t{16} << 20;

void ShowReadingNotice(TextScreen& s, std::int64_t size) {
  const std::string text =
      "Reading the history of your answers (" + std::to_string(size >> 20) + " MB) ...";
  s.locate(12, (kColumns - static_cast<int>(text.size())) / 2 + 1);
  s.print(text);
  s.locate(1, 1);
  s.flush();
}

}  // namespace

ReadProgress ReadingOnScreen(TextScreen& screen) {
  return [&screen](std::int64_t done, std::int64_t size) {
    if (done == 0 && size >= kLongHistory) ShowReadingNotice(screen, size);
    screen.poll();
  };
}

Coach::Coach(const HistoryLocation& location, Clock clock, const Vocabulary& words,
             const ReadProgress& progress)
    : clock_(std::move(clock)), session_(location, clock_(), words, progress) {}

std::vector<std::string> Coach::runStarted(Drill& drill) {
  // Above the clock, on the fill of the drill screen, for the whole run.
  TextScreen& s = drill.screen;
  s.setColor(Palette::ModeMark);
  s.locate(kModeMarkRow, kModeMarkColumn);
  s.print(kModeMark);
  const CoachSession::RunStart start = session_.startRun(SelectionsOf(drill.settings), clock_());
  return {"Coach mode",
          std::to_string(start.due) + " due today, " + std::to_string(start.fresh) + " new"};
}

bool Coach::drawQuestion(Drill& drill) {
  newQuestion_ = true;
  const std::optional<CoachQuestion> next =
      session_.next(drill.tables, SelectionsOf(drill.settings), clock_(), drill.random);
  if (!next) return false;
  drill.question = {.nounIndex = next->noun,
                    .adjectiveIndex = next->adjective,
                    .caseIndex = next->cell.caseIndex,
                    .articleTypeIndex = next->cell.articleType,
                    .genderColumn = next->cell.genderColumn,
                    .number = next->number,
                    .words = &session_.words(),
                    .preposition = next->preposition};
  return true;
}

void Coach::questionShown(Drill& drill) {
  if (!newQuestion_) return;
  newQuestion_ = false;
  shownAt_ = drill.screen.secondsSinceMidnight();
  wrongLetters_ = 0;
}

void Coach::letterRefused(Drill& drill, LetterKind kind) {
  ++wrongLetters_;
  const CurrentQuestion& q = drill.question;
  const Phrase phrase = CurrentPhrase(drill.tables, q);
  WriteReason(drill.screen,
              ExplainLetter(drill.tables, CellOf(q), WordsOf(drill.tables, q, phrase), kind));
}

double Coach::questionFinished(Drill& drill, const Answer& answer) {
  const CurrentQuestion& q = drill.question;
  const bool shown = answer.end == AnswerEnd::Shown;
  const Phrase phrase = CurrentPhrase(drill.tables, q);
  if (shown) {
    WriteReason(drill.screen,
                ExplainAnswer(drill.tables, CellOf(q), WordsOf(drill.tables, q, phrase)));
  }
  const std::string typed = AnswerText(phrase);
  // The clock of the day runs past midnight while a question is open: a day
  // is added, and taken off again where the question did not cross it.
  double seconds = drill.screen.secondsSinceMidnight() - shownAt_ + kSecondsPerDay;
  if (seconds >= kSecondsPerDay) seconds -= kSecondsPerDay;
  session_.finished({.question = {.cell = CellOf(q),
                                  .noun = q.nounIndex,
                                  .adjective = q.adjectiveIndex,
                                  .number = q.number,
                                  .preposition = q.preposition},
                     .noun = phrase.noun,
                     .adjective = phrase.adjective,
                     .answer = typed,
                     .wrong = wrongLetters_,
                     .shown = shown,
                     .seconds = seconds,
                     .time = clock_()},
                    drill.random);
  return shown ? kPauseAfterShownAnswer : kPauseAfterAnswer;
}

void Coach::evaluationShown(Drill& drill) {
  const RunCounters& c = drill.counters;
  const MapFigures run{.questions = c.questionNumber - 1,
                       .clean = c.totallyCorrect,
                       .rightKeystrokes = c.correctKeystrokes,
                       .totalKeystrokes = c.totalKeystrokes};
  ShowEndingsMap(drill.screen, PageRole::Drill,
                 session_.map(drill.tables, SelectionsOf(drill.settings), run, clock_()));
}

std::optional<std::string> Coach::exitNotice() const {
  if (session_.problems().empty()) return std::nullopt;
  return session_.problems().front();
}

std::vector<std::string> Coach::messages() const {
  std::vector<std::string> messages = session_.problems();
  for (const std::string& note : session_.readNotes()) messages.push_back(note);
  return messages;
}

}  // namespace el
