#include "console/format.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/random.h"

namespace el {
namespace {

TEST(FormatNumber, SignSlotDigitsAndTrailingBlank) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{7, " 7 "}, Case{12, " 12 "}, Case{-1, "-1 "}, Case{0, " 0 "}, Case{0.25, " .25 "},
        Case{0.0625, " .0625 "}, Case{1.5, " 1.5 "}, Case{256, " 256 "}, Case{-0.5, "-.5 "},
        Case{100, " 100 "}, Case{1.0 / 3, " .3333333 "}, Case{1234567.8, " 1234568 "},
        Case{static_cast<double>(0.1f), " .1 "}}) {
    EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
  }
  EXPECT_EQ(formatNumber(0.25).size(), 5u);
  EXPECT_EQ(formatNumber(12).size(), 4u);
  EXPECT_EQ(formatNumber(256).size(), 5u);
}

TEST(ToIndex, RoundsHalvesToEven) {
  struct Case {
    double value;
    int index;
  };
  for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{0.5, 0}, Case{1.5, 2}, Case{2.49, 2},
                        Case{2.51, 3}, Case{-0.5, 0}, Case{-1.5, -2}, Case{7, 7}}) {
    EXPECT_EQ(toIndex(c.value), c.index) << c.value;
  }
}

TEST(Random, SameSeedSameSequenceAndDrawsInRange) {
  Random a, b;
  a.seed(45296);
  b.seed(45296);
  for (int i = 0; i < 1000; ++i) {
    double x = a.next();
    ASSERT_EQ(x, b.next());
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  // Fixed values pin the generator across compilers and libraries.
  Random c;
  c.seed(1);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(c.draw(1000000));
  EXPECT_EQ(draws, (std::vector<int>{968904, 539593, 479233, 309255, 904417}));
}

}  // namespace
}  // namespace el
