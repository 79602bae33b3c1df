#pragma once

#include "grammar/grammar_tables.h"

namespace el {

// What a coach question draws and what the coach remembers: one place of
// the ending tables, an article type (1-11), a case (1-4) and a gender
// column (1-4, the plural last).
struct GrammarCell {
  int articleType = 1;
  int caseIndex = 1;
  int genderColumn = 1;
  friend bool operator==(const GrammarCell&, const GrammarCell&) = default;
};

inline constexpr int kGrammarCells = kArticleTypes * kCases * kGenderColumns;

// Cells counted from 0, article type first, then case, then gender column:
// the order in which the map of endings reads them, row by row.
constexpr int DenseIndex(const GrammarCell& cell) {
  return ((cell.articleType - 1) * kCases + cell.caseIndex - 1) * kGenderColumns +
         cell.genderColumn - 1;
}

constexpr GrammarCell CellAt(int index) {
  return GrammarCell{index / (kCases * kGenderColumns) + 1, index / kGenderColumns % kCases + 1,
                     index % kGenderColumns + 1};
}

// A coach question: its cell and the words drawn for it (indices into the
// tables); number 2 is the plural, which the plural column always is.
struct CoachQuestion {
  GrammarCell cell;
  int noun = 1;
  int adjective = 1;
  int number = 1;
  friend bool operator==(const CoachQuestion&, const CoachQuestion&) = default;
};

}  // namespace el
