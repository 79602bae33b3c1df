/*
 * Runs a question of sentence mode from draw to record, as the drill's hooks call it. drawQuestion
 * gets a question from the session and composes its sentence, cell and dictionary lines into
 * members, which show, takeAnswer and questionFinished then read; a draw must therefore come
 * first. Wrong keys and case misses gather in members while the question is open, and
 * questionFinished turns them into a history line and the run's figures. The session keeps what
 * lasts beyond a run, while run_ starts again with each one.
 */
#include "sentence/sentence_mode.h"

#include <string_view>
#include <utility>

#include "drill/drill_screen.h"
#include "sentence/sentence_entry.h"
#include "settings/settings_file.h"

namespace el {
namespace {

// Every item on: what is drawn when the selections leave no cell a
// sentence can hold.
Selections AllOn() {
  return {Selection::AllOn(kCases), Selection::AllOn(kGenderColumns),
          Selection::AllOn(kArticleTypes)};
}

// The English in lines the dictionary holds, broken between words.
std::vector<std::string> EnglishLines(std::string_view english) {
  std::vector<std::string> lines;
  while (static_cast<int>(english.size()) > kDictionaryLineWidth) {
    std::size_t cut = english.rfind(' ', kDictionaryLineWidth);
    if (cut == std::string_view::npos || cut == 0) cut = kDictionaryLineWidth;
    lines.emplace_back(english.substr(0, cut));
    english.remove_prefix(std::min(english.size(), cut + 1));
  }
  // What is left fits the width. An empty text still gives one empty line, so the dictionary keeps
  // its SENT. row.
  lines.emplace_back(english);
  return lines;
}

// The plural column is the plural.
Number NumberOf(const GrammarCell& cell) {
  return cell.genderColumn == GenderColumn::Plural ? Number::Plural : Number::Singular;
}

}  // namespace

// Members are initialised in the order the class declares them. clock_ has to stay ahead of
// session_ there, because session_ is built with a call to clock_().
SentenceMode::SentenceMode(const GrammarTables& tables, const Vocabulary& words,
                           const HistoryLocation& location, Clock clock,
                           const ReadProgress& progress)
    : clock_(std::move(clock)),
      words_(words),
      session_(tables, words_, location, clock_(), progress) {}

std::vector<std::string> SentenceMode::runStarted(Drill& drill) {
  DrawModeMark(drill.screen, " Sentence mode ");
  run_ = {};
  // The due figure adds words that decide a case to the grammar cells: 3 due cells and 2 due
  // deciders read as "5 due today".
  const SentenceSession::RunStart start = session_.startRun(SelectionsOf(drill.settings), clock_());
  return {"Sentence mode",
          std::to_string(start.due) + " due today, " + std::to_string(start.fresh) + " new"};
}

// Replaces everything held about the previous question in one go, so sentence, cell and dictionary
// always belong together. The question's frame, noun and adjective are zero-based indices into
// their lists and must be in range, as they are not checked here.
void SentenceMode::compose(const GrammarTables& tables, const SentenceQuestion& question) {
  question_ = question;
  cell_ = SentenceCellOf(question.cell);
  const SentenceFrame& frame = SentenceFrames()[static_cast<std::size_t>(question.frame)];
  const WordNoun& noun = words_.nouns[static_cast<std::size_t>(question.noun)];
  const WordAdjective& adjective = words_.adjectives[static_cast<std::size_t>(question.adjective)];
  sentence_ = ComposeSentence(tables, frame, cell_, noun, adjective);
  englishLines_ = EnglishLines(sentence_.english);
  dictionary_.clear();
  // A phrase without an article type gets no ART. line, so the dictionary's first line is then the
  // adjective's.
  if (cell_.articleType) {
    const ArticleNames& article = NamesOfArticleType(IndexOf(*cell_.articleType));
    dictionary_.push_back({"ART.:  ", std::string(article.label), article.gloss});
  }
  dictionary_.push_back({"ADJ.:  ", std::string(adjective.word), adjective.english});
  dictionary_.push_back(
      {"NOUN:  ",
       std::string(NamesOfGender(IndexOf(noun.gender)).article) + " " + std::string(noun.singular),
       noun.english});
  // Only the first line carries the label. The others start with seven blanks, as wide as "SENT.:
  // ", which keeps the English in one column.
  for (std::size_t i = 0; i < englishLines_.size(); ++i) {
    dictionary_.push_back({i == 0 ? "SENT.: " : "       ", {}, englishLines_[i]});
  }
}

bool SentenceMode::drawQuestion(Drill& drill) {
  newQuestion_ = true;
  std::optional<SentenceQuestion> next =
      session_.next(SelectionsOf(drill.settings), clock_(), drill.random);
  // The first draw is empty when the selections allow no sentence. The second ignores them rather
  // than end the run; if it is empty too, false is returned and the previous question's members
  // stay as they were.
  if (!next) next = session_.next(AllOn(), clock_(), drill.random);
  if (!next) return false;
  compose(drill.tables, *next);
  const GrammarCell cell = CellAt(next->cell);
  drill.question = {.caseIndex = cell.caseIndex,
                    .articleTypeIndex = cell.articleType,
                    .genderColumn = cell.genderColumn,
                    .number = NumberOf(cell)};
  return true;
}

// Draws from stored state and changes none of the mode's members, so the same question can be
// shown again at any time.
void SentenceMode::show(Drill& drill) {
  ShowSentence(drill.screen, sentence_, cell_, drill.counters.questionNumber,
               {.caseHint = drill.settings.options.showCase(), .genderHint = drill.genderHint});
}

void SentenceMode::questionShown(Drill& drill) {
  // A repeated showing of the same question stops here. Without this test it would restart the
  // timing and wipe the misses counted so far.
  if (!newQuestion_) return;
  newQuestion_ = false;
  shownAt_ = drill.screen.secondsSinceMidnight();
  wrongKeys_ = 0;
  caseMisses_ = 0;
}

Answer SentenceMode::takeAnswer(Drill& drill, bool soundBeep) {
  const SentenceAnswer taken =
      TakeSentenceAnswer(drill, sentence_, cell_, soundBeep, [&](LetterKind kind, bool) {
        WriteReason(drill.screen, ExplainSentenceLetter(drill.tables, sentence_, cell_, kind));
      });
  // Added, not assigned, so that an answer taken up again keeps its earlier misses: 2 wrong keys
  // before and 1 after make 3.
  wrongKeys_ += taken.wrongKeys;
  caseMisses_ += taken.caseMisses;
  return taken.answer;
}

double SentenceMode::questionFinished(Drill& drill, const Answer& answer) {
  const bool shown = answer.end == AnswerEnd::Shown;
  const GrammarCell cell = CellAt(question_.cell);
  if (shown) WriteReason(drill.screen, ExplainSentenceAnswer(drill.tables, sentence_, cell_));
  // This is the right answer put together from the sentence, not a record of the keys. "dem",
  // "alt" and "en" give "dem alten"; with no determiner the space is left out as well.
  std::string typed = sentence_.determiner.empty() ? "" : sentence_.determiner + " ";
  typed += sentence_.adjective + sentence_.ending;
  const double seconds = SecondsSince(drill.screen, shownAt_);
  // The history line numbers nouns and adjectives from 1, hence the + 1: index 0 is stored as 1.
  // The session also gets question_ itself, with its indices unchanged.
  session_.finished({.line = {.question = {.cell = cell,
                                           .noun = question_.noun + 1,
                                           .adjective = question_.adjective + 1,
                                           .number = NumberOf(cell)},
                              .noun = sentence_.noun,
                              .adjective = sentence_.adjective,
                              .answer = typed,
                              .wrong = wrongKeys_,
                              .shown = shown,
                              .seconds = seconds,
                              .time = clock_()},
                     .question = question_,
                     .caseMisses = caseMisses_},
                    drill.random);
  ++run_.questions;
  if (CaseFound(caseMisses_, shown)) ++run_.found;
  return PauseAfter(answer);
}

void SentenceMode::evaluationShown(Drill& drill) {
  // One reading of the clock serves both pages, so they can't fall on different days around
  // midnight.
  const std::int64_t now = clock_();
  ShowMapPages(
      drill.screen, PageRole::Drill,
      {EndingsMapPage(session_.map(SelectionsOf(drill.settings), RunFigures(drill.counters), now)),
       CasesMapPage(session_.cases(run_, now))});
}

std::optional<std::string> SentenceMode::exitNotice() const {
  return session_.history().exitNotice();
}

std::vector<std::string> SentenceMode::messages() const {
  return session_.history().messages();
}

}  // namespace el
