#pragma once

#include <string>

namespace el {

// A number as the console writes it: a sign slot (a minus or a blank), the
// digits with no leading zero before a point and no trailing zeros, at most
// seven significant digits, and one trailing blank: " 12 ", " .0625 ", "-1 ".
std::string formatNumber(double x);

// A number turned into a position, colour, page or index: the nearest
// integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
int toIndex(double x);

}  // namespace el
