#pragma once

#include <optional>
#include <vector>

#include "coach/cell.h"
#include "console/random.h"
#include "grammar/grammar_tables.h"
#include "grammar/word_forms.h"
#include "settings/settings_file.h"

namespace el {

// The learner's selections: cases, genders (masculine, feminine, neuter,
// plural), article types.
struct Selections {
  Selection cases;
  Selection genders;
  Selection articles;
};

// The cells the selections and the words allow, as dense indices in
// ascending order: a case and an article type that are on, and a noun for
// the cell that some adjective fits: of the cell's gender; in the plural
// (when it is drilled, its item on), one with a plural of a gender that is
// on; without a determiner, a substance or the weather of the cell's
// gender, drilled when the indefinite article is, whose plural is without
// one too.
std::vector<int> AllowedCells(const Vocabulary& words, const Selections& selections);

// The words for an allowed cell, drawn with the program's Random: a noun
// until one fits, an adjective until one fits the noun, then a preposition
// of the noun's kind governing the cell's case, if it has one. For a cell
// asked again the noun and adjective are drawn anew until they differ from
// the missed one's, where the cell allows another pair.
CoachQuestion WordsFor(const GrammarTables& tables, const Vocabulary& words,
                       const Selections& selections, int cell, const CoachQuestion* missed,
                       Random& random);

}  // namespace el
