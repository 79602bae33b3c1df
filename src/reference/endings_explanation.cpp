#include "reference/endings_explanation.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "grammar/vocabulary.h"
#include "reference/reference_frame.h"

namespace el {
namespace {

constexpr ColorPair kStrong = Palette::StrongEnding;
constexpr ColorPair kWeak = Palette::WeakEnding;
constexpr ColorPair kText = Palette::ReferenceText;  // also the weak ending "en"
constexpr ColorPair kHeading = Palette::ReferenceHeading;
constexpr ColorPair kNoEnding = Palette::NoEnding;

// A run of text in one colour; column 0 continues the row where the
// previous piece ended.
struct Piece {
  int row;
  int column;
  ColorPair color;
  std::string text;
};

// The genders' abbreviations, each at its offset, in a line at least width
// long.
std::string GenderHeadings(const std::array<std::size_t, kGenderNames.size()>& offsets,
                           std::size_t width) {
  std::string line;
  for (std::size_t g = 0; g < offsets.size(); ++g) {
    line.resize(offsets[g], ' ');
    line += kGenderNames[g].abbreviation;
  }
  if (line.size() < width) line.resize(width, ' ');
  return line;
}

// A case's row label, its abbreviation with a capital ("Nom."), after five
// blanks and before blanksAfter more.
std::string CaseLabel(int caseIndex, std::size_t blanksAfter) {
  std::string label = "     " + std::string(NamesOfCase(caseIndex).abbreviation);
  label[5] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[5])));
  label.append(blanksAfter, ' ');
  return label;
}

// The endings start under the first letter of their gender headings; the
// headings and the case labels are the names table's.
std::vector<Piece> Pieces() {
  return {
      {9, 30, kText, "Adjective Endings"},
      {11, 4, kText, " 1) German articles and adjectives usually take endings before nouns."},
      {12, 4, kText, " 2) These endings are categorized as either "},
      {12, 0, kStrong, "strong "},
      {12, 0, kText, "or "},
      {12, 0, kWeak, "weak "},
      {12, 0, kText, "endings."},
      {13, 4, kStrong, "           Strong:"},
      {13, 0, kHeading, GenderHeadings({3, 8, 12, 17}, 25)},
      {13, 0, kWeak, "Weak:"},
      {13, 0, kHeading, GenderHeadings({2, 7, 11, 15}, 0)},
      {14, 4, kHeading, CaseLabel(IndexOf(Case::Nominative), 0)},
      {14, 0, kStrong, "            er   e   es   e              "},
      {14, 0, kWeak, "e    e   e   "},
      {14, 0, kText, "en"},
      {15, 4, kHeading, CaseLabel(IndexOf(Case::Accusative), 12)},
      {15, 0, kStrong, "en   e   es   e              "},
      {15, 0, kText, "en   "},
      {15, 0, kWeak, "e   e   "},
      {15, 0, kText, "en"},
      {16, 4, kHeading, CaseLabel(IndexOf(Case::Dative), 12)},
      {16, 0, kStrong, "em   er  em   en             "},
      {16, 0, kText, "en   en  en  en"},
      {17, 4, kHeading, CaseLabel(IndexOf(Case::Genitive), 12)},
      {17, 0, kStrong, "es   er  es   er             "},
      {17, 0, kText, "en   en  en  en"},
      {18, 4, kText, " 3) Most commonly the article reflects the "},
      {18, 0, kStrong, "strong "},
      {18, 0, kText, "ending. The adjective"},
      {19, 4, kText, "    then takes a "},
      {19, 0, kWeak, "weak "},
      {19, 0, kText, "ending. There are only two "},
      {19, 0, kWeak, "weak "},
      {19, 0, kText, "endings: "},
      {19, 0, kWeak, "-e "},
      {19, 0, kText, "and -en."},
      {20, 4, kText, " 4) The determiners ein, kein and the possessives (mein, dein ...) have"},
      {21, 4, kText, "    "},
      {21, 0, kNoEnding, "no ending"},
      {21, 0, kText, " in the nom. m. and n. and the acc. n. There, and before"},
      {22, 4, kText, "    a noun without an article, the adjective takes a "},
      {22, 0, kStrong, "strong "},
      {22, 0, kText, "ending."},
      {23, 4, kText, " (Exception: "},
      {23, 0, kHeading, "GEN m./n. sg."},
      {23, 0, kText, " is -en, not "},
      {23, 0, kStrong, "-es"},
      {23, 0, kText, " when no article is present.)"},
  };
}

}  // namespace

void ShowEndingsExplanation(TextScreen& s, PageRole below) {
  s.copyPage(below, PageRole::Overlay);
  s.selectPages(PageRole::Overlay, below);
  ReferenceFrame(s);
  const std::vector<Piece> pieces = Pieces();
  const std::size_t count = pieces.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Piece& piece = pieces[i];
    if (piece.column != 0) s.locate(piece.row, piece.column);
    s.setColor(piece.color);
    const bool endsRow = i + 1 == count || pieces[i + 1].row != piece.row;
    if (endsRow) {
      s.printLine(piece.text);
    } else {
      s.print(piece.text);
    }
  }
  s.selectPages(PageRole::Overlay, PageRole::Overlay);
  PressAnyKeyToContinue(s);
  s.selectPages(below, below);
}

}  // namespace el
