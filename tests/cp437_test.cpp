#include "console/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace el {
namespace {

bool IsControl(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
}

TEST(Cp437, EveryByteHasAGlyphThatIsNoControlCharacter) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t ch = Cp437ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_FALSE(IsControl(ch)) << byte;
    seen.insert(ch);
  }
  // 0x00 and 0xFF both look blank; every other byte has a glyph of its own.
  EXPECT_EQ(seen.size(), 255u);
}

TEST(Cp437, GlyphsOfTheBytesTheProgramWrites) {
  const std::pair<unsigned char, char32_t> cases[] = {
      {0xC9, U'╔'}, {0xCD, U'═'}, {0xBB, U'╗'},      {0xBA, U'║'}, {0xC8, U'╚'}, {0xBC, U'╝'},
      {0xDA, U'┌'}, {0xC4, U'─'}, {0xBF, U'┐'},      {0xB3, U'│'}, {0xC0, U'└'}, {0xD9, U'┘'},
      {0xB1, U'▒'}, {0xFB, U'√'}, {0x18, U'↑'},      {0x19, U'↓'}, {0x84, U'ä'}, {0x94, U'ö'},
      {0x81, U'ü'}, {0xE1, U'ß'}, {0x8E, U'Ä'},      {0x99, U'Ö'}, {0x9A, U'Ü'}, {0x01, U'☺'},
      {0x1F, U'▼'}, {0x7F, U'⌂'}, {0xFF, U'\u00A0'}, {'A', U'A'},  {'~', U'~'},
  };
  for (const auto& [byte, glyph] : cases) {
    EXPECT_EQ(Cp437ToUnicode(byte), glyph) << int{byte};
  }
}

TEST(Cp437, TypedCharactersFindTheirByte) {
  for (int byte = 1; byte < 256; ++byte) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<unsigned char>(byte))), byte) << byte;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // €
  EXPECT_EQ(UnicodeToCp437(U'\u0085'), std::nullopt);  // a C1 control
  EXPECT_EQ(UnicodeToCp437(U'\n'), std::nullopt);
}

TEST(Cp437, NarrowGlyphsArePrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const char ascii = Cp437ToNarrow(static_cast<unsigned char>(byte)).ascii;
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << byte;
  }
  for (int byte = 0x20; byte < 0x7F; ++byte) {
    EXPECT_EQ(Cp437ToNarrow(static_cast<unsigned char>(byte)).ascii, byte);
  }
}

TEST(Cp437, NarrowFramesUseLineDrawingOrTheirAsciiShape) {
  struct Case {
    unsigned char byte;
    LineDrawing line;
    char ascii;
  };
  const Case cases[] = {
      {0xC9, LineDrawing::UpperLeft, '+'},
      {0xDA, LineDrawing::UpperLeft, '+'},
      {0xBB, LineDrawing::UpperRight, '+'},
      {0xBF, LineDrawing::UpperRight, '+'},
      {0xC8, LineDrawing::LowerLeft, '+'},
      {0xC0, LineDrawing::LowerLeft, '+'},
      {0xBC, LineDrawing::LowerRight, '+'},
      {0xD9, LineDrawing::LowerRight, '+'},
      {0xCD, LineDrawing::Horizontal, '-'},
      {0xC4, LineDrawing::Horizontal, '-'},
      {0xBA, LineDrawing::Vertical, '|'},
      {0xB3, LineDrawing::Vertical, '|'},
      {0xB1, LineDrawing::Checkerboard, '#'},
      // box pieces without a line-drawing form keep the shape of a crossing
      {0xC5, LineDrawing::None, '+'},
      {0xCE, LineDrawing::None, '+'},
      {0xC3, LineDrawing::None, '+'},
      {0xCA, LineDrawing::None, '+'},
      {0xDB, LineDrawing::None, '#'},
      {0x84, LineDrawing::None, 'a'},
      {0xE1, LineDrawing::None, 's'},
      {0xFB, LineDrawing::None, 'v'},
      {0x18, LineDrawing::None, '^'},
      {0x19, LineDrawing::None, 'v'},
  };
  for (const Case& c : cases) {
    const NarrowGlyph glyph = Cp437ToNarrow(c.byte);
    EXPECT_EQ(glyph.line, c.line) << int{c.byte};
    EXPECT_EQ(glyph.ascii, c.ascii) << int{c.byte};
  }
}

}  // namespace
}  // namespace el
