#pragma once

#include <string_view>

#include "console/random.h"
#include "drill/phrase.h"
#include "grammar/grammar_tables.h"
#include "grammar/prepositions.h"
#include "grammar/word_forms.h"

namespace el {

// What a phrase of a Vocabulary's words is made of: its words, the
// preposition (empty for none) and its cell.
struct WordsPhraseParts {
  const WordNoun& noun;
  const WordAdjective& adjective;
  std::string_view preposition;
  ArticleType articleType;
  Case grammaticalCase;
  GenderColumn gender;
  Number number;
};

// The phrase as the right panel shows it: the preposition, the determiner,
// the adjective's stem with its ending and the noun in its case's form
// (des Jungen, den Männern). The noun goes to the second row when the
// first would pass the panel's edge, and a first row longer than the panel
// holds from the usual start begins further left.
Phrase WordsPhrase(const GrammarTables& tables, const WordsPhraseParts& parts);

// Whether the phrase's first row fits the panel.
bool FitsThePanel(const Phrase& phrase);

// A preposition for the phrase, drawn among those of the noun's kind that
// govern its case and leave its first row on the panel: its position from 1
// in PrepositionsFor, or 0 when there is none.
int DrawPreposition(Random& random, const GrammarTables& tables, WordsPhraseParts parts);

}  // namespace el
