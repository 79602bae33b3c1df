#include "console/utf8.h"

namespace el {

Utf8Char DecodeUtf8(std::string_view bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return {Utf8Status::Complete, 1, lead};
  std::size_t length = 0;
  char32_t ch = 0;
  // The range of the second byte: narrower after the leads whose shortest
  // forms would be overlong, or would reach the surrogates or past U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Utf8Status::Invalid, 1, 0};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {Utf8Status::Incomplete, i, 0};
    const unsigned char next = at(i);
    const bool fits = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    if (!fits) return {Utf8Status::Invalid, i, 0};
    ch = (ch << 6) | (next & 0x3F);
  }
  return {Utf8Status::Complete, length, ch};
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string PrintableText(std::string_view text) {
  const auto control = [](char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); };
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char decoded = DecodeUtf8(text.substr(pos));
    // A byte that is not UTF-8 is judged on its own, as a terminal without
    // UTF-8 takes it.
    const std::size_t length = decoded.status == Utf8Status::Complete ? decoded.length : 1;
    const char32_t ch =
        decoded.status == Utf8Status::Complete ? decoded.ch : static_cast<unsigned char>(text[pos]);
    if (control(ch)) {
      shown += '?';
    } else {
      shown.append(text.substr(pos, length));
    }
    pos += length;
  }
  return shown;
}

}  // namespace el
