#include "page_svg.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace el {
namespace {

Page WithCell(int row, int col, Cell cell) {
  Page page{};
  page[CellIndex(row, col)] = cell;
  return page;
}

// A glyph reaches the file as its Unicode character, with markup escaped and
// everything outside printable ASCII as a character reference, control range
// included, so the file is valid XML whatever the page holds.
TEST(PageToSvg, GlyphsAreWrittenAsXmlText) {
  const struct {
    unsigned char byte;
    const char* text;
  } cases[] = {
      {'A', ">A</text>"},       {'<', ">&lt;</text>"},      {'&', ">&amp;</text>"},
      {'>', ">&gt;</text>"},    {0x1B, ">&#x2190;</text>"}, {0x7F, ">&#x2302;</text>"},
      {0x84, ">&#xE4;</text>"}, {0xC4, ">&#x2500;</text>"}, {0xB0, ">&#x2591;</text>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const std::string svg = PageToSvg(WithCell(1, 1, {c.byte, 7, 0}));
    EXPECT_NE(svg.find(c.text), std::string::npos) << svg;
    EXPECT_TRUE(std::all_of(svg.begin(), svg.end(),
                            [](char ch) { return ch == '\n' || (ch >= 0x20 && ch < 0x7F); }));
  }
}

// The palette is the text palette's (blue is 1, red 4), not ANSI's, and a
// cell's box and glyph sit at its row and column.
TEST(PageToSvg, CellsKeepTheirColoursAndPlaces) {
  const std::string svg = PageToSvg(WithCell(3, 5, {'x', 14, 1}));
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"38\" width=\"10\" height=\"19\" fill=\"#0000AA\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"40\" y=\"53.2\" fill=\"#FFFF55\">x</text>"), std::string::npos)
      << svg;
  EXPECT_NE(PageToSvg(WithCell(1, 1, {'x', 4, 4})).find("fill=\"#AA0000\""), std::string::npos);
}

// Blanks draw nothing; neighbours of one colour share a text element, each
// glyph still at its own column.
TEST(PageToSvg, RunsOfOneColourAreOneTextWithAPlacePerGlyph) {
  Page page{};
  for (int col = 1; col <= 3; ++col) page[CellIndex(1, col)] = {'a', 2, 0};
  page[CellIndex(1, 4)] = {'b', 3, 0};
  page[CellIndex(1, 5)] = {0x00, 3, 0};
  page[CellIndex(1, 6)] = {0xFF, 3, 0};
  page[CellIndex(1, 7)] = {'c', 3, 0};
  const std::string svg = PageToSvg(page);
  EXPECT_NE(svg.find("<text x=\"0 10 20\" y=\"15.2\" fill=\"#00AA00\">aaa</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"30\" y=\"15.2\" fill=\"#00AAAA\">b</text>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"60\" y=\"15.2\" fill=\"#00AAAA\">c</text>"), std::string::npos);
  std::size_t texts = 0;
  for (std::size_t at = 0; (at = svg.find("<text", at)) != std::string::npos; ++at) ++texts;
  EXPECT_EQ(texts, 3u);
}

}  // namespace
}  // namespace el
