#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace el {

// Code page 437, the console's character set: every byte has a glyph, the
// control range included, so a cell can never send a control byte.
char32_t Cp437ToUnicode(unsigned char byte);

// Appends code page 437 text as UTF-8: each byte as the character its glyph
// shows, so a byte of the control range can never become a tab or a line
// end.
void AppendCp437AsUtf8(std::string& out, std::string_view cp437);

// The byte of a Unicode character in code page 437, if it has one.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);

// How a byte is shown on a terminal without UTF-8: a line-drawing piece of
// the terminal's alternate character set, or a printable ASCII stand-in.
enum class LineDrawing {
  None,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  Horizontal,
  Vertical,
  Checkerboard
};
struct NarrowGlyph {
  LineDrawing line;  // None unless the byte is a frame or fill piece
  char ascii;        // the stand-in, also used when line drawing is missing
};
NarrowGlyph Cp437ToNarrow(unsigned char byte);

}  // namespace el
