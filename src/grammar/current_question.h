#pragma once

#include "grammar/vocabulary.h"
#include "grammar/word_forms.h"

namespace el {

// The phrase being asked: its noun and adjective as indices into the
// grammar tables, or into a Vocabulary's words (positions from 1) when it
// was drawn from one; its case, article type, gender column and number.
struct CurrentQuestion {
  int nounIndex = 1;
  int adjectiveIndex = 1;
  Case caseIndex = Case::Nominative;
  ArticleType articleTypeIndex = ArticleType::Definite;
  GenderColumn genderColumn = GenderColumn::Masculine;
  Number number = Number::Singular;  // the plural stands in the plural column
  // The words the noun and adjective are drawn from; null for the tables'.
  const Vocabulary* words = nullptr;
  // With words: the preposition's position from 1 among PrepositionsFor
  // the noun's kind and the case, 0 for none.
  int preposition = 0;
};

// The words of a question drawn from a Vocabulary.
inline const WordNoun& NounOf(const CurrentQuestion& q) {
  return q.words->nouns[static_cast<std::size_t>(q.nounIndex - 1)];
}
inline const WordAdjective& AdjectiveOf(const CurrentQuestion& q) {
  return q.words->adjectives[static_cast<std::size_t>(q.adjectiveIndex - 1)];
}

}  // namespace el
