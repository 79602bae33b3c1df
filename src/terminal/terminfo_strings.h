#pragma once

#include <string>

#include "console/result.h"

namespace el {

// What the terminal's description says about the terminal, for the output
// the program sends itself. Strings are bytes to write (without the padding
// marks that only tputs understands), empty when the terminal has none; the
// ones marked "with parameters" are expanded by ExpandTerminfo.
struct TerminfoStrings {
  std::string cursorAddress;      // cup, with parameters: place the cursor
  std::string cursorRight;        // cuf, with parameters: move it right
  std::string cursorLeft;         // cub1: one to the left
  std::string cursorLeftBy;       // cub, with parameters: move it left
  std::string columnAddress;      // hpa, with parameters: to a column of its row
  std::string rowAddress;         // vpa, with parameters: to a row in its column
  std::string deleteChar;         // dch1: the row after the cursor moves left
  std::string deleteChars;        // dch, with parameters
  std::string insertChar;         // ich1: the row from the cursor moves right
  std::string insertChars;        // ich, with parameters
  std::string eraseChars;         // ech, with parameters: blank cells from the cursor
  std::string clearToRowEnd;      // el
  std::string clearScreen;        // clear
  std::string plain;              // sgr0: no attributes, the default colours
  std::string bold;               // bold
  std::string reverse;            // rev
  std::string foreground;         // setaf (ANSI order) or setf, with parameters
  std::string background;         // setab (ANSI order) or setb, with parameters
  bool ansiColours = true;        // foreground and background are setaf/setab
  int colours = 0;                // colors; 0 when it has none
  std::string lineDrawing;        // acsc: its line-drawing set
  std::string lineDrawingOn;      // smacs
  std::string lineDrawingOff;     // rmacs
  std::string enableLineDrawing;  // enacs
  std::string autoMarginsOff;     // rmam
  std::string autoMarginsOn;      // smam
  bool backgroundErase = false;   // bce: blanks take the current background
  bool autoMargins = false;       // am: writing the last column wraps
  bool lateWrap = false;          // xenl: ... only at the next character
  std::string ring;               // bel, or flash when there is no bell
  std::string start;              // smcup and civis: own screen, no cursor
  std::string restore;            // sgr0, cnorm and rmcup: plain text, cursor, main screen
};

// Reads the description of $TERM; fails when there is none, or when it
// cannot place text on the screen (TERM=dumb).
Result<TerminfoStrings> ReadTerminfoStrings();

// How many colours the description of $TERM gives a terminal that takes
// ANSI colour sequences (setaf); 0 when TERM is unset or unknown, or the
// terminal has no colours (dumb, vt52). For text that is not drawn on the
// screen, such as a report on standard output.
int AnsiColours();

// A string with parameters, expanded by the terminfo library (without
// padding marks).
std::string ExpandTerminfo(const std::string& format, int first, int second = 0);

}  // namespace el
