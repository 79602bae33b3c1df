#pragma once

#include <cstdint>

namespace el {

// The exponential, the power and the rounding that coach mode's memory
// model and its records take, computed here: the program then loads no
// maths library, which alone would be a tenth of what it holds in memory.
// Both functions are within one unit in the last place of the C library's.

// e^x; 0 below -745 and infinity above 709.78, as a double has no more.
double Exp(double x);
// base^exponent for a positive base; NaN for a negative base or NaN.
double Pow(double base, double exponent);
// x rounded to the nearest whole number, halves up, and kept within lowest
// and highest (0 <= lowest <= highest < 2^52); lowest for NaN.
std::int64_t RoundWithin(double x, std::int64_t lowest, std::int64_t highest);

}  // namespace el
