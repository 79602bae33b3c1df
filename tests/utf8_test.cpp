#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace el {
namespace {

TEST(Utf8, DecodesTheFirstCharacterAndSaysWhyOtherBytesAreNone) {
  struct Case {
    std::string_view bytes;
    Utf8Status status;
    std::size_t length;
    char32_t ch;
  };
  const Case cases[] = {
      {"a\xc3", Utf8Status::Complete, 1, U'a'},
      {"\xc3\xa4z", Utf8Status::Complete, 2, U'ä'},
      {"\xe2\x82\xac", Utf8Status::Complete, 3, U'€'},
      {"\xf4\x8f\xbf\xbf", Utf8Status::Complete, 4, U'\U0010FFFF'},
      {"\xc3", Utf8Status::Incomplete, 1, 0},
      {"\xf0\x9f\x98", Utf8Status::Incomplete, 3, 0},
      {"\x80", Utf8Status::Invalid, 1, 0},              // a stray continuation byte
      {"\xc0\xaf", Utf8Status::Invalid, 1, 0},          // overlong, by its lead
      {"\xe0\x9f\x80", Utf8Status::Invalid, 1, 0},      // overlong, by its second byte
      {"\xed\xa0\x80", Utf8Status::Invalid, 1, 0},      // a surrogate
      {"\xf4\x90\x80\x80", Utf8Status::Invalid, 1, 0},  // past U+10FFFF
      {"\xe2\x82z", Utf8Status::Invalid, 2, 0},         // broken after two bytes
      {"\xff", Utf8Status::Invalid, 1, 0},
  };
  for (const Case& c : cases) {
    const Utf8Char decoded = DecodeUtf8(c.bytes);
    EXPECT_EQ(decoded.status, c.status) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(std::string(c.bytes));
    if (c.status == Utf8Status::Complete) {
      EXPECT_EQ(decoded.ch, c.ch);
    }
  }
}

TEST(Utf8, EveryCharacterEncodesToBytesThatDecodeToIt) {
  for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) continue;
    std::string bytes;
    AppendUtf8(bytes, ch);
    const Utf8Char decoded = DecodeUtf8(bytes);
    ASSERT_EQ(decoded.status, Utf8Status::Complete) << static_cast<unsigned>(ch);
    ASSERT_EQ(decoded.length, bytes.size()) << static_cast<unsigned>(ch);
    ASSERT_EQ(decoded.ch, ch);
  }
}

}  // namespace
}  // namespace el
