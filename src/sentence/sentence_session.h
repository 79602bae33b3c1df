#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coach/boxes.h"
#include "coach/coach_session.h"
#include "coach/endings_map.h"
#include "coach/history.h"
#include "console/random.h"
#include "grammar/word_forms.h"
#include "sentence/cases_map.h"
#include "sentence/decider_boxes.h"
#include "sentence/sentence_draw.h"

namespace el {

// A finished question of sentence mode: the line coach mode would write,
// the question drawn and what the deciding word adds.
struct FinishedSentence {
  FinishedQuestion line;
  SentenceQuestion question;
  int caseMisses = 0;  // wrong keys a right case would have avoided
};

// Whether a finished question counts for its cell and for its deciding
// word: the cell's wrong letters are those a right case would not have
// avoided, and an answer shown misses both.
inline bool CellClean(int wrong, int caseMisses, bool shown) {
  return wrong - caseMisses <= 0 && !shown;
}
inline bool CaseFound(int caseMisses, bool shown) {
  return caseMisses == 0 && !shown;
}

// Sentence mode's runs: the cells' and the deciding words' boxes replayed
// from sentence mode's lines of the history, the draw, and the history
// appended to.
class SentenceSession {
 public:
  SentenceSession(const GrammarTables& tables, const Vocabulary& words,
                  const HistoryLocation& location, std::int64_t now,
                  const ReadProgress& progress = {});

  // A new run: how many of the cells the selections allow and a sentence
  // can hold, and of the deciding words, are due today, and how many cells
  // were never asked.
  struct RunStart {
    int due = 0;
    int fresh = 0;
  };
  RunStart startRun(const Selections& selections, std::int64_t now);

  std::optional<SentenceQuestion> next(const Selections& selections, std::int64_t now,
                                       Random& random);
  void finished(const FinishedSentence& finished, Random& random);

  // The two pages of the map after a run.
  EndingsMap map(const Selections& selections, const MapFigures& run, std::int64_t now);
  CasesMap cases(const CaseFigures& run, std::int64_t now) const;

  // Why the history is not read or written, and the notes of its read.
  const SessionHistory& history() const { return history_; }

 private:
  int dueCells(const Selections& selections, std::int64_t day);

  const GrammarTables& tables_;
  const Vocabulary& words_;
  CellBoxes cells_;
  DeciderBoxes deciders_;
  SentenceDraw draw_;
  SessionHistory history_;
};

// What --stats adds for sentence mode: the page "Your cases" of the whole
// history, when it has lines of sentence mode (empty otherwise).
std::string CasesStatsText(const HistoryLocation& location, std::int64_t now,
                           const TextStyle& style);

}  // namespace el
