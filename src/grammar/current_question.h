#pragma once

#include "grammar/word_forms.h"

namespace el {

// The phrase being asked, as indices into the grammar tables, or into a
// Vocabulary's words (positions from 1) when it was drawn from one.
struct CurrentQuestion {
  int nounIndex = 1;
  int adjectiveIndex = 1;
  int caseIndex = 1;
  int articleTypeIndex = 1;
  int genderColumn = 1;
  int number = 1;  // 1 singular, 2 plural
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
