// Coach mode's own exponential and power against the standard library's,
// over the arguments the memory model gives them and at the ends of their
// range, and the rounding of its records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coach/exponentials.h"

namespace el {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How many doubles lie between a and b.
double UnitsApart(double a, double b) {
  return std::abs(a - b) / (std::nextafter(std::abs(b), kInfinity) - std::abs(b));
}

TEST(Exponentials, ExpIsWithinALastPlaceOfTheLibrarys) {
  // Every step of the tables and of the range reduction, from below 2^-1022
  // to near the largest double.
  for (double x = -744.0; x < 709.7; x += 0.0137) {
    ASSERT_LE(UnitsApart(Exp(x), std::exp(x)), 1) << x;
  }
  for (double x = -1e-3; x < 1e-3; x += 1.37e-6) {
    ASSERT_LE(UnitsApart(Exp(x), std::exp(x)), 1) << x;
  }
}

TEST(Exponentials, PowIsWithinALastPlaceOfTheLibrarys) {
  // Bases from a millionth to a million, and exponents from the weights'
  // (-1 / w20 is -6.5) to well beyond: the power takes its logarithm to more
  // bits than a double holds, so a larger exponent keeps it within a last
  // place too.
  for (double base = 1e-6; base < 1e6; base *= 1.0123) {
    for (double exponent : {-40.3, -6.485, -1.0, -0.1666, -0.0614, 0.2629, 0.5, 1.0, 3.3, 25.0}) {
      ASSERT_LE(UnitsApart(Pow(base, exponent), std::pow(base, exponent)), 1)
          << base << "^" << exponent;
    }
  }
  // Bases a step from 1, where the logarithm is nearly all cancelled.
  for (double base : {1 - 1e-15, 1 + 2.2e-16, 0.9999, 1.0001, 0.9, 1.9607}) {
    ASSERT_LE(UnitsApart(Pow(base, -6.485), std::pow(base, -6.485)), 1) << base;
  }
}

TEST(Exponentials, TheEndsOfTheRange) {
  struct Case {
    double got, expected;
  };
  for (const Case& c : {Case{Exp(0), 1}, Case{Exp(-kInfinity), 0}, Case{Exp(kInfinity), kInfinity},
                        Case{Exp(710), kInfinity}, Case{Exp(-746), 0}, Case{Pow(3, 0), 1},
                        Case{Pow(1, 1e300), 1}, Case{Pow(0, -1), kInfinity}, Case{Pow(0, 2), 0},
                        Case{Pow(kInfinity, -1), 0}, Case{Pow(kInfinity, 2), kInfinity},
                        Case{Pow(2, 1e300), kInfinity}, Case{Pow(2, -1e300), 0}}) {
    EXPECT_EQ(c.got, c.expected);
  }
  EXPECT_TRUE(std::isnan(Exp(kNaN)));
  EXPECT_TRUE(std::isnan(Pow(-2, 2)));
  EXPECT_TRUE(std::isnan(Pow(2, kNaN)));
  // Results and bases below the smallest normal double keep their digits.
  EXPECT_NEAR(Exp(-740) / std::exp(-740), 1, 1e-9);
  EXPECT_LE(UnitsApart(Pow(1e-310, 0.5), std::pow(1e-310, 0.5)), 1);
}

TEST(Exponentials, RoundWithinRoundsHalvesUpAndKeepsItsBounds) {
  struct Case {
    double x;
    std::int64_t expected;
  };
  for (const Case& c : {Case{0.49999999999999994, 0}, Case{0.5, 1}, Case{2.5, 3}, Case{2.4999, 2},
                        Case{99.5, 99}, Case{98.6, 99}, Case{-3, 0}, Case{kNaN, 0},
                        Case{kInfinity, 99}, Case{4503599627370495.0, 99}}) {
    EXPECT_EQ(RoundWithin(c.x, 0, 99), c.expected) << c.x;
  }
  EXPECT_EQ(RoundWithin(0.7, 1, 36500), 1);
  EXPECT_EQ(RoundWithin(1.5, 1, 36500), 2);
}

}  // namespace
}  // namespace el
