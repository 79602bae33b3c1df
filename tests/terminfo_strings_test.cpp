#include "terminal/terminfo_strings.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>

#include <string>

namespace el {
namespace {

// The program's own expansion of plain strings with numbers gives what
// ncurses' does, and anything else is left to ncurses.
TEST(TerminfoStrings, ExpansionAgreesWithNcurses) {
  const std::string formats[] = {
      "\x1b[%i%p1%d;%p2%dH",   // cup
      "\x1b[%p1%dC",           // cuf
      "\x1b[%i%p1%dG",         // hpa
      "\x1b[%p1%dX$<2>",       // ech with padding
      "100%% at %p2%d:%p1%d",  // a literal percent sign, parameters swapped
      "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",  // setaf
  };
  for (const std::string& format : formats) {
    for (const auto& [first, second] : {std::pair{0, 0}, {7, 79}, {24, 12}, {200, 3}}) {
      SCOPED_TRACE(format + " " + std::to_string(first) + " " + std::to_string(second));
      std::string expected = tiparm(format.c_str(), first, second);
      if (const auto padding = expected.find("$<"); padding != std::string::npos) {
        expected.erase(padding, expected.find('>', padding) - padding + 1);
      }
      EXPECT_EQ(ExpandTerminfo(format, first, second), expected);
    }
  }
}

}  // namespace
}  // namespace el
