#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "coach/boxes.h"
#include "coach/cell.h"
#include "coach/word_draw.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"

namespace el {

// The coach's draw over one run: a miss comes back later in the run; else
// what is due, the cell the learner is likeliest to have forgotten first;
// when nothing is due, a cell never asked; only when there is none, any.
class QuestionDraw {
 public:
  // The next question at a moment (seconds since the epoch), drawn with
  // the program's Random; nothing when the selections allow no cell.
  // Drawing again before the question finished (a menu changed the
  // selections) is a fresh draw from the same state.
  // The words are drawn from the Vocabulary (WordsFor).
  std::optional<CoachQuestion> next(const GrammarTables& tables, const Vocabulary& words,
                                    const Selections& selections, const CellBoxes& boxes,
                                    std::int64_t now, Random& random) const;

  // A question was completed or shown; missed if it had a wrong letter or
  // was shown. A miss is asked again after eight to ten other questions.
  void finished(const CoachQuestion& question, bool missed, Random& random);

  // A new run begins: nothing is waiting to come back and nothing counts as
  // asked, so the run draws what is due that day from the start.
  void newRun() { *this = QuestionDraw(); }

 private:
  struct Return {
    CoachQuestion missed;
    int wait;  // other questions still to pass before it is asked again
  };
  std::vector<Return> returns_;
  int last_ = -1;
};

}  // namespace el
