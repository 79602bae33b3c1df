/*
 * Reads the capability variables of ncurses, which hold values only once the terminal is set up,
 * and passes each through WithoutPadding, where a null becomes an empty string.
 */
#include "core/terminfo_strings.h"

#include <curses.h>
#include <term.h>

#include <cstring>

namespace el {
namespace {

std::string WithoutPadding(const char* value) {
  std::string bytes;
  if (value == nullptr) return bytes;
  for (const char* p = value; *p != '\0'; ++p) {
    // A padding mark is skipped whole, so "ab$<5>c" gives "abc"; a "$<" with no closing ">" is
    // kept.
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    bytes += *p;
  }
  return bytes;
}

}  // namespace

TerminfoStrings ReadTerminfoStrings() {
  TerminfoStrings strings;
  strings.cursorAddress = WithoutPadding(cursor_address);
  strings.lineDrawing = WithoutPadding(acs_chars);
  strings.restore = WithoutPadding(exit_attribute_mode) + WithoutPadding(cursor_normal) +
                    WithoutPadding(exit_ca_mode);
  return strings;
}

}  // namespace el
