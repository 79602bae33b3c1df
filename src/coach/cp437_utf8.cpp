#include "coach/cp437_utf8.h"

#include "console/cp437.h"

namespace el {

void AppendCp437AsUtf8(std::string& out, std::string_view cp437) {
  for (char byte : cp437) {
    const char32_t ch = Cp437ToUnicode(static_cast<unsigned char>(byte));
    // Every glyph of the code page lies in the first 64K characters.
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (ch >> 12));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
}

}  // namespace el
