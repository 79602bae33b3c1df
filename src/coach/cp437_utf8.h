#pragma once

#include <string>
#include <string_view>

namespace el {

// Appends code page 437 text as UTF-8: each byte as the character its glyph
// shows, so a byte of the control range can never become a tab or a line
// end.
void AppendCp437AsUtf8(std::string& out, std::string_view cp437);

}  // namespace el
