#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace el {

// What the bytes at the start of a text are as UTF-8.
enum class Utf8Status {
  Complete,    // one character, of length bytes
  Incomplete,  // all length bytes fit, but the character needs more
  Invalid,     // not UTF-8: the first length bytes already say so
};

struct Utf8Char {
  Utf8Status status;
  std::size_t length;  // at least 1 when bytes is not empty
  char32_t ch;         // the character, when Complete
};

// The first character of bytes, which must not be empty. Only the shortest
// form of a character from U+0000 to U+10FFFF other than a surrogate is
// Complete; a byte that cannot continue the character makes it Invalid,
// and length then counts the bytes before it.
Utf8Char DecodeUtf8(std::string_view bytes);

// Appends the UTF-8 bytes of a character.
void AppendUtf8(std::string& out, char32_t ch);

// A text for a terminal that the screen does not draw (standard error): an
// argument, a path, a message. Every control character in it, C0, DEL and
// C1, is shown as "?", both as a raw byte (0x80 to 0x9F act as C1 controls
// on a terminal that is not in UTF-8) and in its UTF-8 form (U+0080 to
// U+009F), so nothing in a name can act on the terminal; the rest stays as
// it is.
std::string PrintableText(std::string_view text);

}  // namespace el
