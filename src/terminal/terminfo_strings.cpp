#include "terminal/terminfo_strings.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace el {
namespace {

std::string WithoutPadding(const char* value) {
  std::string bytes;
  // ncurses marks missing and cancelled strings with these two pointers.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return bytes;
  for (const char* p = value; *p != '\0'; ++p) {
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

Result<TerminfoStrings> ReadTerminfoStrings() {
  const char* term = std::getenv("TERM");
  const std::string name = term != nullptr ? term : "";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return Failure{"cannot use the terminal type \"" + name + "\""};
  }
  // The description's capabilities are read directly, not looked up by
  // name, which would build a table of every name.
  TerminfoStrings strings;
  strings.cursorAddress = WithoutPadding(cursor_address);
  strings.cursorRight = WithoutPadding(parm_right_cursor);
  strings.cursorLeft = WithoutPadding(cursor_left);
  strings.cursorLeftBy = WithoutPadding(parm_left_cursor);
  strings.columnAddress = WithoutPadding(column_address);
  strings.rowAddress = WithoutPadding(row_address);
  strings.deleteChar = WithoutPadding(delete_character);
  strings.deleteChars = WithoutPadding(parm_dch);
  strings.insertChar = WithoutPadding(insert_character);
  strings.insertChars = WithoutPadding(parm_ich);
  strings.eraseChars = WithoutPadding(erase_chars);
  strings.clearToRowEnd = WithoutPadding(clr_eol);
  strings.clearScreen = WithoutPadding(clear_screen);
  strings.plain = WithoutPadding(exit_attribute_mode);
  strings.bold = WithoutPadding(enter_bold_mode);
  strings.reverse = WithoutPadding(enter_reverse_mode);
  strings.foreground = WithoutPadding(set_a_foreground);
  strings.background = WithoutPadding(set_a_background);
  if (strings.foreground.empty() || strings.background.empty()) {
    strings.foreground = WithoutPadding(set_foreground);
    strings.background = WithoutPadding(set_background);
    strings.ansiColours = false;
  }
  strings.colours = std::max(0, static_cast<int>(max_colors));
  strings.lineDrawing = WithoutPadding(acs_chars);
  strings.lineDrawingOn = WithoutPadding(enter_alt_charset_mode);
  strings.lineDrawingOff = WithoutPadding(exit_alt_charset_mode);
  strings.enableLineDrawing = WithoutPadding(ena_acs);
  strings.autoMarginsOff = WithoutPadding(exit_am_mode);
  strings.autoMarginsOn = WithoutPadding(enter_am_mode);
  strings.backgroundErase = back_color_erase;
  strings.autoMargins = auto_right_margin;
  strings.lateWrap = eat_newline_glitch;
  strings.ring = WithoutPadding(bell);
  if (strings.ring.empty()) strings.ring = WithoutPadding(flash_screen);
  strings.start = WithoutPadding(enter_ca_mode) + WithoutPadding(cursor_invisible);
  strings.restore = strings.plain + WithoutPadding(cursor_normal) + WithoutPadding(exit_ca_mode);
  del_curterm(cur_term);
  // A terminal that cannot move its cursor (TERM=dumb) would show nothing.
  if (strings.cursorAddress.empty()) {
    return Failure{"the terminal type \"" + name + "\" cannot place text on the screen"};
  }
  return strings;
}

int AnsiColours() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return 0;
  const int colours = WithoutPadding(set_a_foreground).empty() ? 0 : std::max(0, int{max_colors});
  del_curterm(cur_term);
  return colours;
}

std::string ExpandTerminfo(const std::string& format, int first, int second) {
  return WithoutPadding(tiparm(format.c_str(), first, second));
}

}  // namespace el
