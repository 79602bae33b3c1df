#include <gtest/gtest.h>

#include <set>

#include "coach/cell.h"

namespace el {
namespace {

// The cells are the places of the ending tables, one index each, counted
// in the map's order, then those of the row without a determiner, which
// has no plural.
TEST(CoachCell, EveryCellHasItsOwnIndexInTheMapsOrder) {
  const GrammarTables tables = LoadedGrammarTables();
  std::set<int> seen;
  int expected = 0;
  for (int type = 1; type < static_cast<int>(tables.AdjectiveEndings.size()); ++type) {
    for (int c = 1; c < static_cast<int>(tables.AdjectiveEndings[type].size()); ++c) {
      for (int g = 1; g < static_cast<int>(tables.AdjectiveEndings[type][c].size()); ++g) {
        ASSERT_FALSE(tables.AdjectiveEndings[type][c][g].empty());
        const GrammarCell cell = CellAt(type, c, g);
        EXPECT_EQ(DenseIndex(cell), expected++);
        EXPECT_EQ(CellAt(DenseIndex(cell)), cell);
        seen.insert(DenseIndex(cell));
      }
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), expected);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), expected - 1);
  int withoutDeterminer = 0;
  for (int c = 1; c <= kCases; ++c) {
    for (int g = 1; g <= kGenderColumns; ++g) {
      const GrammarCell cell = CellAt(kCoachRows, c, g);
      EXPECT_EQ(cell.articleType, ArticleType::NoDeterminer);
      EXPECT_EQ(DenseIndex(cell), expected++);
      EXPECT_EQ(IsCell(cell), g != kPluralColumn);
      withoutDeterminer += IsCell(cell) ? 1 : 0;
    }
  }
  EXPECT_EQ(kGrammarCells, expected);
  EXPECT_EQ(withoutDeterminer, 12);
}

}  // namespace
}  // namespace el
