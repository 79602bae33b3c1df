#include "page_svg.h"

#include <array>
#include <cstdio>

#include "console/cp437.h"

namespace el {
namespace {

// The 16 colours of the text palette, in its order (a Cell's fg and bg are
// indices into it).
constexpr std::array<const char*, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// A cell is as wide as a glyph of DejaVu Sans Mono (1233/2048 em), so even a
// viewer that does not place every glyph at its own position keeps the
// columns, and as tall as its box-drawing glyphs, so frames join up.
constexpr double kCellWidth = 10;
constexpr double kFontSize = kCellWidth * 2048 / 1233;
constexpr double kCellHeight = 19;
constexpr double kBaseline = 15.2;  // from the top of the cell

bool IsBlank(char32_t glyph) {
  return glyph == U' ' || glyph == U'\u00A0';
}

// A glyph as XML text: ASCII as is (the markup characters escaped), any
// other character as a character reference, so the file is plain ASCII.
void AppendGlyph(std::string& out, char32_t glyph) {
  switch (glyph) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    default: break;
  }
  if (glyph < 0x7F) {
    out += static_cast<char>(glyph);
    return;
  }
  char reference[16];
  std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(glyph));
  out += reference;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

const Cell& At(const Page& page, int row, int col) {
  return page[CellIndex(row, col)];
}

// One rectangle for each run of cells of the same background on a row.
void AppendBackgrounds(std::string& out, const Page& page) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns;) {
      const int bg = At(page, row, col).bg & 7;
      int end = col;
      while (end < kColumns && (At(page, row, end + 1).bg & 7) == bg) ++end;
      if (bg != 0) {
        out += "<rect x=\"" + Number((col - 1) * kCellWidth) + "\" y=\"" +
               Number((row - 1) * kCellHeight) + "\" width=\"" +
               Number((end - col + 1) * kCellWidth) + "\" height=\"" + Number(kCellHeight) +
               "\" fill=\"" + kPalette[bg] + "\"/>\n";
      }
      col = end + 1;
    }
  }
}

// One text element for each run of non-blank glyphs of the same colour on a
// row, every glyph placed at its cell, whatever the advance of the font the
// viewer picks.
void AppendGlyphs(std::string& out, const Page& page) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns;) {
      if (IsBlank(Cp437ToUnicode(At(page, row, col).ch))) {
        ++col;
        continue;
      }
      const int fg = At(page, row, col).fg & 15;
      int end = col;
      while (end < kColumns && (At(page, row, end + 1).fg & 15) == fg &&
             !IsBlank(Cp437ToUnicode(At(page, row, end + 1).ch))) {
        ++end;
      }
      out += "<text x=\"";
      for (int c = col; c <= end; ++c) out += (c > col ? " " : "") + Number((c - 1) * kCellWidth);
      out += "\" y=\"" + Number((row - 1) * kCellHeight + kBaseline) + "\" fill=\"" + kPalette[fg] +
             "\">";
      for (int c = col; c <= end; ++c) AppendGlyph(out, Cp437ToUnicode(At(page, row, c).ch));
      out += "</text>\n";
      col = end + 1;
    }
  }
}

}  // namespace

std::string PageToSvg(const Page& page) {
  const std::string width = Number(kColumns * kCellWidth);
  const std::string height = Number(kRows * kCellHeight);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
      "\">\n"
      "<rect width=\"" +
      width + "\" height=\"" + height + "\" fill=\"" + kPalette[0] +
      "\"/>\n"
      "<g shape-rendering=\"crispEdges\">\n";
  AppendBackgrounds(out, page);
  out +=
      "</g>\n<g font-family=\"'DejaVu Sans Mono', 'Liberation Mono', Consolas, monospace\" "
      "font-size=\"" +
      Number(kFontSize) + "\">\n";
  AppendGlyphs(out, page);
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace el
