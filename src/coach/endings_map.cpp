/*
 * Gathers endings, boxes and figures into an EndingsMap and shows it either on the text screen or
 * as text for standard output. Both ways go through LayOut, which turns the map into pieces with a
 * row, a column and a look, so a change there reaches both. DrawEndingsMap prints each piece at
 * its place and adds bands, frame and prompt; EndingsMapText rebuilds the rows with blanks and
 * optional ANSI colours. CountInFigures is called per history entry beforehand, when the figures
 * are to cover all runs.
 */
#include "coach/endings_map.h"

#include <algorithm>
#include <iterator>

#include "coach/reason.h"
#include "console/box.h"
#include "console/cp437.h"

namespace el {
namespace {

// The grid: a label column, then per case a group of four cells, each the
// ending and its box's mark.
constexpr int kLabelColumn = 2;
constexpr int kGridColumn = 15;
// Groups start at columns 15, 32, 49 and 66. Each is 15 wide, which leaves two blank columns
// between them and ends the fourth at column 80.
constexpr int kCaseStep = 17;
constexpr int kCellStep = 4;
// Three full steps and the three characters of the last cell, an ending of two letters and its
// mark; the step of 4 leaves a blank after such a cell.
constexpr int kGroupWidth = 3 * kCellStep + 3;
constexpr int kCaseRow = 2;
constexpr int kGenderRow = 3;
constexpr int kFirstTypeRow = 4;
// The panel below the grid: the legend, then the figures.
constexpr int kPanelTop = 17;
constexpr int kPanelBottom = 24;
constexpr int kLegendRow = 18;
// The frame leaves rows 18 to 23: two for the legend, three for the figures and one for the cells
// still due. A further line needs a taller panel.
constexpr int kFiguresRow = 20;
constexpr int kPanelText = 4;
constexpr int kFigureText = 14;
constexpr int kFutureColumn = 32;
constexpr int kLegendGap = 4;

// A mark for each box that is no colour: the box's number, and a dot for
// the cells never asked.
constexpr char kMarks[kTopBox + 1] = {'\xFA', '1', '2', '3', '4', '5'};
// The colours are indexed by box number, 0 for never asked up to kTopBox, so there must be exactly
// one for each.
static_assert(std::size(Palette::MapBoxes) == kTopBox + 1);

enum class Look { Text, Heading, Rule, Label, Box };

// Rows and columns count from 1. The text holds one byte per screen column, so its size is its
// width; box matters only for Look::Box.
struct Piece {
  int row;
  int col;
  std::string text;  // code page 437
  Look look;
  int box = 0;
};

std::string Plural(std::int64_t count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

// What a box means, in the words a learner reads at a glance: a miss, a
// right answer, and the cells being learnt and known. The model, not the
// box, decides when a cell answered right comes back, so the boxes above 2
// promise no number of days.
std::string LegendText(int box) {
  constexpr std::string_view kMeanings[kTopBox + 1] = {"never asked",      "missed, back tomorrow",
                                                       "right, back soon", "learning",
                                                       "nearly known",     "known"};
  return std::string(1, kMarks[box]) + " " + std::string(kMeanings[box]);
}

// Within a row the pieces must be added from left to right: EndingsMapText appends them in this
// order and can only pad forwards.
std::vector<Piece> LayOut(const EndingsMap& map) {
  std::vector<Piece> pieces;
  for (int c = 1; c <= kCases; ++c) {
    const int col = kGridColumn + (c - 1) * kCaseStep;
    const std::string name = " " + std::string(NamesOfCase(c).name) + " ";
    // An odd remainder goes to the right: a name of 10 with its blanks gets 2 rule characters
    // before it and 3 after. The name must fit in kGroupWidth, since a negative count would turn
    // into a huge size.
    const int left = (kGroupWidth - static_cast<int>(name.size())) / 2;
    const int right = kGroupWidth - static_cast<int>(name.size()) - left;
    pieces.push_back(
        {kCaseRow, col, std::string(static_cast<std::size_t>(left), '\xC4'), Look::Rule});
    pieces.push_back({kCaseRow, col + left, name, Look::Heading});
    pieces.push_back({kCaseRow, col + left + static_cast<int>(name.size()),
                      std::string(static_cast<std::size_t>(right), '\xC4'), Look::Rule});
    for (int g = 1; g <= kGenderColumns; ++g) {
      pieces.push_back({kGenderRow, col + (g - 1) * kCellStep,
                        std::string(NamesOfGender(g).heading), Look::Text});
    }
  }
  // Counted apart from the type because of the blank row after the last DER-word. Rows 4 to 16 lie
  // above the panel, which gives room for twelve types and that gap.
  int row = kFirstTypeRow;
  for (int type = 1; type <= kCoachRows; ++type) {
    pieces.push_back({row, kLabelColumn, std::string(NamesOfArticleType(type).label), Look::Label});
    for (int c = 1; c <= kCases; ++c) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        const GrammarCell cell = CellAt(type, c, g);
        // Places that are no cell stay blank, and the others keep their columns, which are worked
        // out from case and gender alone.
        if (!IsCell(cell)) continue;
        const int index = DenseIndex(cell);
        const int box = map.boxes[index];
        pieces.push_back({row, kGridColumn + (c - 1) * kCaseStep + (g - 1) * kCellStep,
                          std::string(map.endings[index]) + kMarks[box], Look::Box, box});
      }
    }
    // The DER-words apart from the EIN-words.
    row += type == map.lastDerWord ? 2 : 1;
  }

  // The boxes a single answer leads to, then those that answers right
  // again and again reach.
  int col = kPanelText;
  for (int box : {1, kFirstRightBox, 0}) {
    const std::string text = LegendText(box);
    pieces.push_back({kLegendRow, col, text, Look::Box, box});
    // The first text, "1 missed, back tomorrow", is 23 wide and starts at column 4, so the next
    // starts at 4 + 23 + 4 = 31.
    col += static_cast<int>(text.size()) + kLegendGap;
  }
  constexpr std::string_view kRightAgain = "Right again:";
  pieces.push_back({kLegendRow + 1, kPanelText, std::string(kRightAgain), Look::Text});
  col = kPanelText + static_cast<int>(kRightAgain.size()) + 2;
  for (int box = kFirstRightBox + 1; box <= kTopBox; ++box) {
    const std::string text = LegendText(box);
    pieces.push_back({kLegendRow + 1, col, text, Look::Box, box});
    col += static_cast<int>(text.size()) + kLegendGap;
  }

  const MapFigures& f = map.figures;
  pieces.push_back({kFiguresRow, kPanelText,
                    map.scope == FiguresScope::ThisRun ? "This run:" : "All runs:", Look::Heading});
  pieces.push_back({kFiguresRow, kFigureText,
                    f.questions == 0
                        ? std::string("no question finished")
                        : std::to_string(f.clean) + " of " + Plural(f.questions, "question") +
                              " without a wrong letter",
                    Look::Text});
  // The division drops the fraction, so 199 right of 200 gives 99% and 100% appears only when no
  // keystroke was wrong. The test for 0 keeps it from dividing by nothing.
  pieces.push_back(
      {kFiguresRow + 1, kFigureText,
       f.totalKeystrokes == 0
           ? std::string("no keystrokes counted")
           : std::to_string(100 * f.rightKeystrokes / f.totalKeystrokes) + "% of keystrokes right",
       Look::Text});
  pieces.push_back({kFiguresRow + 2, kPanelText, "Tomorrow:", Look::Heading});
  pieces.push_back(
      {kFiguresRow + 2, kFigureText, Plural(map.dueTomorrow, "cell") + " due", Look::Text});
  if (map.future > 0) {
    pieces.push_back({kFiguresRow + 2, kFutureColumn, FutureLinesNote(map.future), Look::Text});
  }
  // Set only after a run; in the report of all runs it is 0 and the line is left out.
  if (map.stillDue > 0) {
    pieces.push_back(
        {kFiguresRow + 3, kPanelText,
         std::to_string(map.stillDue) + " still due today: N at the exit box goes on with them",
         Look::Heading});
  }
  return pieces;
}

ColorPair ScreenColors(const Piece& piece) {
  switch (piece.look) {
    case Look::Heading: return Palette::MapHeading;
    case Look::Rule: return Palette::MapRule;
    case Look::Label: return Palette::MapLabel;
    case Look::Box: return Palette::MapBoxes[piece.box];
    case Look::Text: break;
  }
  return Palette::MapText;
}

// The ANSI sequence for a text palette colour (0-15) as the foreground.
std::string Sgr(int colour) {
  // Colours 0 to 7 become codes 30 to 37, and 8 to 15 become 90 to 97: an ANSI colour of 12 gives
  // 90 + 4 = 94.
  const int ansi = AnsiColour(colour);
  return "\x1b[" + std::to_string((ansi < 8 ? 30 : 90) + ansi % 8) + "m";
}

}  // namespace

std::string FutureLinesNote(std::int64_t lines) {
  return Plural(lines, "line") + " dated in the future, left out";
}

EndingsMap BuildEndingsMap(const GrammarTables& tables, const CellBoxes& boxes, std::int64_t today,
                           const MapFigures& figures, FiguresScope scope) {
  EndingsMap map;
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    // Kept as a view, so the text behind it must outlive the map. Both arrays use the dense index
    // by which LayOut looks them up.
    map.endings[index] =
        tables.AdjectiveEnding(cell.articleType, cell.caseIndex, cell.genderColumn);
    map.boxes[index] = boxes[index].box;
  }
  for (int type = 1; type <= kArticleTypes; ++type) {
    // Each match overwrites the one before, so the highest DER-word type remains. With none it
    // stays 0, which no row equals, and the gap is left out.
    if (GroupOf(tables, {ArticleTypeAt(type)}) == DeterminerGroup::DerWord) map.lastDerWord = type;
  }
  map.figures = figures;
  map.scope = scope;
  // Counted over all boxes, whatever the selections, unlike stillDue.
  map.dueTomorrow = CountDue(boxes, today + 1);
  return map;
}

void CountInFigures(const GrammarTables& tables, const HistoryEntry& entry, MapFigures& figures) {
  ++figures.questions;
  if (entry.wrong == 0 && !entry.shown) ++figures.clean;
  // A shown answer has counted as a question by now, but adds nothing to the keystrokes.
  if (entry.shown) return;
  const GrammarCell cell = CellAt(entry.cell);
  const std::string_view form =
      tables.ArticleForm(cell.articleType, cell.caseIndex, cell.genderColumn);
  // The letters of article and ending, each typed right once in the end; a cell without an article
  // form has those of the ending only. "dem" and "en" with one wrong letter add 5 right of 6 in
  // total, which alone would show as 83%.
  const int letters = static_cast<int>(
      (form == NoForm ? 0 : form.size()) +
      tables.AdjectiveEnding(cell.articleType, cell.caseIndex, cell.genderColumn).size());
  figures.rightKeystrokes += letters;
  figures.totalKeystrokes += letters + entry.wrong;
}

void DrawEndingsMap(TextScreen& screen, const EndingsMap& map) {
  const std::string band(kColumns, ' ');
  screen.setColor(Palette::MapText);
  screen.clear();
  screen.setColor(Palette::MapBand);
  screen.locate(1, 1);
  screen.print(band);
  constexpr std::string_view kTitle = "Your endings";
  // Centred, counting from column 1: 12 characters on 80 columns start at 34 + 1 = 35.
  screen.locate(1, (kColumns - static_cast<int>(kTitle.size())) / 2 + 1);
  screen.print(kTitle);
  screen.setColor(Palette::MapFrame);
  DrawFrame(screen, kPanelTop, 2, kPanelBottom, kColumns - 1, FrameLine::Single, false);
  for (const Piece& piece : LayOut(map)) {
    screen.setColor(ScreenColors(piece));
    screen.locate(piece.row, piece.col);
    screen.print(piece.text);
  }
  screen.setColor(Palette::MapBand);
  screen.locate(kRows, 1);
  screen.print(band);
  constexpr std::string_view kPrompt = "Press any key to continue";
  screen.locate(kRows, (kColumns - static_cast<int>(kPrompt.size())) / 2 + 1);
  screen.print(kPrompt);
}

void ShowEndingsMap(TextScreen& screen, PageRole below, const EndingsMap& map) {
  // A key typed ahead on the screen before must not close this one unseen.
  screen.dropKeys();
  screen.selectPages(PageRole::Overlay, PageRole::Overlay);
  DrawEndingsMap(screen, map);
  screen.waitKey();
  // The map was drawn on the overlay page, so selecting the page below brings it back without
  // drawing it again.
  screen.selectPages(below, below);
}

std::string EndingsMapText(const EndingsMap& map, const TextStyle& style) {
  auto encode = [&](std::string& out, std::string_view cp437) {
    if (style.utf8) {
      AppendCp437AsUtf8(out, cp437);
      return;
    }
    for (char byte : cp437) out += Cp437ToNarrow(static_cast<unsigned char>(byte)).ascii;
  };
  const std::vector<Piece> pieces = LayOut(map);
  std::string text;
  if (style.colour) text += "\x1b[1m";
  text += " Your endings";
  if (style.colour) text += "\x1b[0m";
  text += '\n';
  // One blank line where the screen has frame lines or gaps, none at the
  // end.
  bool blankBefore = false;
  // Stops before the bottom line of the frame, which holds no piece.
  for (int row = kCaseRow; row < kPanelBottom; ++row) {
    std::string line;
    int col = 1;
    for (const Piece& piece : pieces) {
      if (piece.row != row) continue;
      // col is the next free column, and the gap up to the piece is filled with blanks. Pieces
      // that touch or overlap get none, as a negative gap counts as 0.
      line.append(static_cast<std::size_t>(std::max(piece.col - col, 0)), ' ');
      const bool coloured =
          style.colour && (piece.look == Look::Box || piece.look == Look::Heading);
      if (coloured)
        line += piece.look == Look::Box ? Sgr(Palette::MapBoxes[piece.box].fg) : "\x1b[1m";
      encode(line, piece.text);
      if (coloured) line += "\x1b[0m";
      // Advances by the width before encoding: UTF-8 bytes and colour sequences lengthen the line
      // but take up no columns.
      col = piece.col + static_cast<int>(piece.text.size());
    }
    if (line.empty()) {
      blankBefore = true;
      continue;
    }
    if (blankBefore) text += '\n';
    blankBefore = false;
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace el
