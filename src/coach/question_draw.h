#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "coach/boxes.h"
#include "coach/cell.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"
#include "settings/settings_file.h"

namespace el {

// The learner's selections: cases, genders (masculine, feminine, neuter,
// plural), article types.
struct Selections {
  Selection cases;
  Selection genders;
  Selection articles;
};

// The cells the selections allow, as dense indices in ascending order: a
// case and an article type that are on, a gender that is on and has a noun,
// and the plural when it is drilled and some noun's gender is on.
std::vector<int> AllowedCells(const GrammarTables& tables, const Selections& selections);

// The coach's draw over one run: a miss comes back later in the run; else
// what is due, the cell the learner is likeliest to have forgotten first;
// when nothing is due, a cell never asked; only when there is none, any.
class QuestionDraw {
 public:
  // The next question at a moment (seconds since the epoch), drawn with
  // the program's Random; nothing when the selections allow no cell.
  // Drawing again before the question finished (a menu changed the
  // selections) is a fresh draw from the same state.
  std::optional<CoachQuestion> next(const GrammarTables& tables, const Selections& selections,
                                    const CellBoxes& boxes, std::int64_t now, Random& random) const;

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
