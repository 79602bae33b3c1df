#pragma once

#include "grammar/vocabulary.h"

namespace el {

// The phrase being asked: its noun and adjective as indices into the
// grammar tables, its case, article type, gender column and number.
struct CurrentQuestion {
  int nounIndex = 1;
  int adjectiveIndex = 1;
  Case caseIndex = Case::Nominative;
  ArticleType articleTypeIndex = ArticleType::Definite;
  GenderColumn genderColumn = GenderColumn::Masculine;
  Number number = Number::Singular;  // the plural stands in the plural column
};

}  // namespace el
