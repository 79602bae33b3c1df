#include "reference/charts.h"

#include <array>
#include <cctype>
#include <string>

#include "console/box.h"
#include "reference/reference_frame.h"

namespace el {
namespace {

constexpr int kLongestChartAdjective = 7;

using ColourTable = ColorPair[kCases][kGenderColumns];

// An adjective's ending by its kind: strong, weak, or the weak "en".
constexpr ColorPair kStrong = Palette::StrongEnding;
constexpr ColorPair kWeak = Palette::WeakEnding;
constexpr ColorPair kEn = Palette::ReferenceText;

// What the two charts do not share.
struct Chart {
  ArticleType (*articleType)(ArticleType questionType);
  int headingColumn;
  // Where each gender's name starts in the heading, from headingColumn.
  std::array<std::size_t, kGenderColumns> headingOffsets;
  int cellStep;  // the cell of gender column p starts at cellStep * p + cellShift
  int cellShift;
  int outlineLeft;   // column of the outline's left edge
  int outlineRight;  // column of its right edge
  ColourTable colours;
  bool einWords;
};

const Chart kDerChart = {
    .articleType =
        [](ArticleType type) { return type == ArticleType::Dieser ? type : ArticleType::Definite; },
    .headingColumn = 16,
    .headingOffsets = {0, 15, 30, 46},
    .cellStep = 15,
    .cellShift = 0,
    .outlineLeft = 13,
    .outlineRight = 58,
    .colours = {{kWeak, kWeak, kWeak, kEn},
                {kEn, kWeak, kWeak, kEn},
                {kEn, kEn, kEn, kEn},
                {kEn, kEn, kEn, kEn}},
    .einWords = false,
};

const Chart kEinChart = {
    .articleType =
        [](ArticleType type) {
          return type > ArticleType::Indefinite && type != ArticleType::NoDeterminer
                     ? type
                     : ArticleType::Indefinite;
        },
    .headingColumn = 13,
    .headingOffsets = {0, 17, 34, 51},
    .cellStep = 17,
    .cellShift = -5,
    .outlineLeft = 11,
    .outlineRight = 60,
    .colours = {{kStrong, kWeak, kStrong, kEn},
                {kEn, kWeak, kStrong, kEn},
                {kEn, kEn, kEn, kEn},
                {kEn, kEn, kEn, kEn}},
    .einWords = true,
};

// The genders' names over the chart's columns, one line.
std::string Heading(const Chart& chart) {
  std::string heading;
  for (int g = 1; g <= kGenderColumns; ++g) {
    heading.resize(chart.headingOffsets[static_cast<std::size_t>(g - 1)], ' ');
    heading += NamesOfGender(g).listItem;
  }
  return heading;
}

// A case's abbreviation in capitals: "NOM.".
std::string CaseLabel(int caseIndex) {
  std::string label(NamesOfCase(caseIndex).abbreviation);
  for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return label;
}

int RowOfCase(int caseIndex) {
  return 3 * caseIndex + 9;
}

void At(TextScreen& s, int row, int col, std::string_view text) {
  s.locate(row, col);
  s.print(text);
}

// The step-shaped outline around nominative m./f./n. and accusative f./n.
void DrawOutline(TextScreen& s, int left, int right) {
  auto dashes = [](int from, int to) { return std::string(to - from + 1, '\xC4'); };
  At(s, 11, left - 1, " \xDA" + dashes(left + 1, right - 1) + "\xBF ");
  for (int row = 12; row <= 15; ++row) At(s, row, right, "\xB3");
  At(s, 16, right, "\xD9 ");
  At(s, 16, 29, dashes(29, right - 1));
  At(s, 16, 27, " \xC0");
  for (int row = 14; row <= 15; ++row) At(s, row, 28, "\xB3");
  At(s, 13, 28, "\xBF ");
  At(s, 13, left + 1, dashes(left + 1, 27));
  At(s, 13, left - 1, " \xC0");
  At(s, 12, left - 1, " \xB3");
}

void ShowChart(TextScreen& s, PageRole below, const GrammarTables& tables, const CurrentQuestion& q,
               const Chart& chart) {
  const ArticleType type = chart.articleType(q.articleTypeIndex);

  s.copyPage(below, PageRole::Overlay);
  s.selectPages(PageRole::Overlay, below);
  s.setColor(Palette::Frame);
  DrawFrame(s, 8, 3, 23, 78, FrameLine::Single, true);
  DrawOutline(s, chart.outlineLeft, chart.outlineRight);
  s.selectPages(PageRole::Overlay, PageRole::Overlay);

  s.setColor(Palette::ReferenceHeading);
  At(s, 10, chart.headingColumn, Heading(chart));
  for (int c = 1; c <= kCases; ++c) At(s, RowOfCase(c), 5, CaseLabel(c));

  std::string adjective = q.words != nullptr ? JoiningStem(AdjectiveOf(q))
                                             : std::string(tables.AdjectiveStems[q.adjectiveIndex]);
  if (adjective.size() > kLongestChartAdjective) adjective = "gro\xE1";
  // Neither chart has a row without a determiner: such a phrase marks no
  // cell.
  const bool marked = q.articleTypeIndex != ArticleType::NoDeterminer;

  // Without a determiner of its own the indefinite article's plural takes
  // strong endings, so the whole column is coloured as strong.
  const bool noPluralArticle = chart.einWords && type == ArticleType::Indefinite;
  for (int c = 1; c <= kCases; ++c) {
    for (int p = 1; p <= kGenderColumns; ++p) {
      const bool asked = marked && CaseAt(c) == q.caseIndex && GenderColumnAt(p) == q.genderColumn;
      ColorPair colour = chart.colours[c - 1][p - 1];
      if (noPluralArticle && p == kPluralColumn) colour = kStrong;
      // Before a strong ending an EIN-word has none of its own.
      ColorPair articleColour =
          chart.einWords && colour == kStrong ? Palette::NoEnding : Palette::StrongEnding;
      if (asked) {
        colour = Palette::AskedCell(colour);
        articleColour = Palette::AskedCell(articleColour);
      }
      const std::string_view form = tables.ArticleForm(type, CaseAt(c), GenderColumnAt(p));
      s.locate(RowOfCase(c), chart.cellStep * p + chart.cellShift);
      s.setColor(articleColour);
      if (form != NoForm) s.print(form);
      s.print(" ");
      s.setColor(colour);
      s.print(adjective);
      s.printLine(tables.AdjectiveEnding(type, CaseAt(c), GenderColumnAt(p)));
    }
  }
  PressAnyKeyToContinue(s);
  s.selectPages(below, below);
}

}  // namespace

void ShowDerChart(TextScreen& s, PageRole below, const GrammarTables& tables,
                  const CurrentQuestion& q) {
  ShowChart(s, below, tables, q, kDerChart);
}

void ShowEinChart(TextScreen& s, PageRole below, const GrammarTables& tables,
                  const CurrentQuestion& q) {
  ShowChart(s, below, tables, q, kEinChart);
}

}  // namespace el
