#include <gtest/gtest.h>

#include <set>

#include "coach/cell.h"

namespace el {
namespace {

TEST(CoachCell, EveryCellHasItsOwnIndexInTheMapsOrder) {
  std::set<int> seen;
  int expected = 0;
  for (int type = 1; type <= kArticleTypes; ++type) {
    for (int c = 1; c <= kCases; ++c) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        const GrammarCell cell{type, c, g};
        EXPECT_EQ(DenseIndex(cell), expected++);
        EXPECT_EQ(CellAt(DenseIndex(cell)), cell);
        seen.insert(DenseIndex(cell));
      }
    }
  }
  EXPECT_EQ(kGrammarCells, 176);
  EXPECT_EQ(seen.size(), 176u);
  EXPECT_EQ(*seen.rbegin(), 175);
}

}  // namespace
}  // namespace el
