#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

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

TEST(Utf8, PrintableTextShowsEveryControlAsAQuestionMark) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/home/anna/adjdef", "/home/anna/adjdef"},
      {"Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac",
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac"},                         // UTF-8 stays
      {"a\x1b[2Jb\x07\x7f\tc\n", "a?[2Jb???c?"},  // C0 and DEL
      {"x\x9b"
       "31mx\x84\x9f",
       "x?31mx??"},  // raw C1: a CSI on a terminal in Latin-1
      {"x\xc2\x9b"
       "31mx\xc2\x85",
       "x?31mx?"},                                 // C1 as UTF-8, the CSI and NEL
      {"\xc2\x80\xc2\x9f\xc2\xa0", "??\xc2\xa0"},  // the ends of C1; U+00A0 is none
      {"\xe4\xf6\xfc", "\xe4\xf6\xfc"},            // Latin-1 letters stay
      {"\xe2\x82z", "\xe2?z"},                     // a broken character: its C1 byte goes
      {"\xc2", "\xc2"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(PrintableText(text), shown) << testing::PrintToString(std::string(text));
  }
}

}  // namespace
}  // namespace el
