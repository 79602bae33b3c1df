#pragma once

#include <string>

namespace el {

// The terminal's own strings for what the program sends itself, as bytes to
// write (without the padding marks that only tputs understands); empty when
// the terminal has none. They are read from the loaded terminal description
// directly, not looked up by name, which would build a table of every name.
struct TerminfoStrings {
  std::string cursorAddress;  // cup: the terminal can place text
  std::string lineDrawing;    // acsc: its line-drawing set
  std::string restore;        // sgr0, cnorm and rmcup: plain text, cursor, main screen
};

// Needs the terminal set up by ncurses.
TerminfoStrings ReadTerminfoStrings();

}  // namespace el
