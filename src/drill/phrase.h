#pragma once

#include <string>

#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"

namespace el {

// The current question laid out as the right panel shows it.
struct Phrase {
  std::string article;    // the determiner to type; empty when there is none
  std::string adjective;  // the stem its ending joins
  std::string ending;     // the adjective ending to type
  std::string noun;       // as written, with its genitive or dative suffix
  int prepOffset = 0;     // the preposition's length plus 1 in the dative
  bool nounOnSecondRow = false;
  std::string preposition;  // shown before the determiner; empty when there is none
  // Columns left of the usual start, for a first row longer than the panel
  // holds from there (a learner's long adjective).
  int leftShift = 0;
};

// The columns of the phrase's first row from its usual start to the
// panel's edge, and how far left of that start it may begin.
inline constexpr int kPhraseWidth = 28;
inline constexpr int kMostLeftShift = 3;

Phrase CurrentPhrase(const GrammarTables& tables, const CurrentQuestion& q);

// The answer as it reads when typed: the determiner, a blank and the
// adjective with its ending ("dem guten"), or the adjective alone.
std::string AnswerText(const Phrase& phrase);

}  // namespace el
