#pragma once

#include "grammar/grammar_tables.h"

namespace el {

// What a coach question draws and what the coach remembers: one place of
// the ending tables, an article type (or the row without a determiner), a
// case and a gender column.
struct GrammarCell {
  ArticleType articleType = ArticleType::Definite;
  Case caseIndex = Case::Nominative;
  GenderColumn genderColumn = GenderColumn::Masculine;
  friend bool operator==(const GrammarCell&, const GrammarCell&) = default;
};

// The article types' rows, then the row without a determiner, which has
// no plural column (a plural without a determiner is the indefinite
// article's): its places there are counted but are no cells.
inline constexpr int kCoachRows = kArticleTypes + 1;
inline constexpr int kGrammarCells = kCoachRows * kCases * kGenderColumns;

// Cells counted from 0, article type first, then case, then gender column:
// the order in which the map of endings reads them, row by row.
constexpr int DenseIndex(const GrammarCell& cell) {
  return ((IndexOf(cell.articleType) - 1) * kCases + IndexOf(cell.caseIndex) - 1) * kGenderColumns +
         IndexOf(cell.genderColumn) - 1;
}

// The cell at the tables' positions of its article type, case and gender
// column, each counted from 1.
constexpr GrammarCell CellAt(int type, int caseIndex, int genderColumn) {
  return GrammarCell{ArticleTypeAt(type), CaseAt(caseIndex), GenderColumnAt(genderColumn)};
}

constexpr GrammarCell CellAt(int index) {
  return CellAt(index / (kCases * kGenderColumns) + 1, index / kGenderColumns % kCases + 1,
                index % kGenderColumns + 1);
}

constexpr bool IsCell(const GrammarCell& cell) {
  return cell.articleType != ArticleType::NoDeterminer || cell.genderColumn != GenderColumn::Plural;
}

// A coach question: its cell, the words drawn for it (positions from 1 in
// the Vocabulary, and of the preposition among PrepositionsFor the noun's
// kind and case, 0 for none) and its number, the plural exactly in the
// plural column.
struct CoachQuestion {
  GrammarCell cell;
  int noun = 1;
  int adjective = 1;
  Number number = Number::Singular;
  int preposition = 0;
  friend bool operator==(const CoachQuestion&, const CoachQuestion&) = default;
};

}  // namespace el
