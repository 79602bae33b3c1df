#include "console/format.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace el {

std::string formatNumber(double x) {
  if (std::isnan(x)) return " NaN ";
  if (std::isinf(x)) return x < 0 ? "-Inf " : " Inf ";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.7G", std::fabs(x));
  std::string digits = buffer;
  // "%G" keeps the exponent's sign and two digits ("1E-08"); drop a plus
  // sign and a leading zero of the exponent, as a console would show it.
  if (auto e = digits.find('E'); e != std::string::npos) {
    std::string mantissa = digits.substr(0, e);
    std::string exponent = digits.substr(e + 1);
    char sign = exponent[0];
    exponent.erase(0, 1);
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    digits = mantissa + "E" + (sign == '-' ? "-" : "+") + exponent;
  }
  if (digits.starts_with("0.")) digits.erase(0, 1);
  bool negative = x < 0 && digits != "0";
  return (negative ? "-" : " ") + digits + " ";
}

int toIndex(double x) {
  double lower = std::floor(x);
  double fraction = x - lower;
  long result = static_cast<long>(lower);
  if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
  return static_cast<int>(result);
}

}  // namespace el
