#include "sentence/cases_map.h"

#include <algorithm>

namespace el {
namespace {

// The words under each case, from column 15 of the case's rows with two
// blanks between them, the case's name on its first row; a row for each
// case more when they leave room for it.
constexpr int kFirstRow = 2;
constexpr int kLastRow = 16;
constexpr int kNameColumn = 2;
constexpr int kWordsColumn = 15;
constexpr int kRightEdge = 79;
constexpr int kWordGap = 2;

std::string Counted(std::int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Each deciding word of the frames once, with its frame, by case.
std::vector<const SentenceFrame*> DecidingWords() {
  std::vector<const SentenceFrame*> words;
  for (int c = 1; c <= kCases; ++c) {
    for (const SentenceFrame* frame : FramesFor(static_cast<Case>(c))) {
      const bool known = std::any_of(words.begin(), words.end(), [&](const SentenceFrame* word) {
        return word->historyCode == frame->historyCode;
      });
      if (!known) words.push_back(frame);
    }
  }
  return words;
}

}  // namespace

int DecidersDue(const DeciderBoxes& boxes, std::int64_t day) {
  int due = 0;
  for (const SentenceFrame* frame : DecidingWords()) {
    if (boxes[frame->historyCode].box > 0 && boxes.isDue(frame->historyCode, day)) ++due;
  }
  return due;
}

CasesMap BuildCasesMap(const DeciderBoxes& boxes, std::int64_t today, const CaseFigures& figures,
                       FiguresScope scope) {
  CasesMap map;
  for (const SentenceFrame* frame : DecidingWords()) {
    map.words.push_back(
        {frame->decidingWord, frame->grammaticalCase, boxes[frame->historyCode].box});
  }
  map.dueTomorrow = DecidersDue(boxes, today + 1);
  map.figures = figures;
  map.scope = scope;
  return map;
}

namespace {

// Each case's words laid out from row 0, and the rows they take.
int LayOutWords(const CasesMap& map, std::vector<MapPiece>& pieces) {
  int row = -1;
  for (int c = 1; c <= kCases; ++c) {
    int col = kRightEdge;
    bool first = true;
    for (const CasesMap::Word& word : map.words) {
      if (IndexOf(word.decides) != c) continue;
      const std::string text = std::string(word.word) + " " + BoxMark(word.box);
      if (col + static_cast<int>(text.size()) > kRightEdge) {
        ++row;
        col = kWordsColumn;
      }
      if (first)
        pieces.push_back({row, kNameColumn, std::string(NamesOfCase(c).name), MapLook::Heading});
      first = false;
      pieces.push_back({row, col, text, MapLook::Box, word.box});
      col += static_cast<int>(text.size()) + kWordGap;
    }
  }
  return row + 1;
}

}  // namespace

MapPage CasesMapPage(const CasesMap& map) {
  MapPage page{"Your cases", {}};
  std::vector<MapPiece>& pieces = page.pieces;
  std::vector<MapPiece> words;
  const int rows = LayOutWords(map, words);
  // A blank row between the cases where the page has room for them.
  const bool spaced = rows + kCases - 1 <= kLastRow - kFirstRow + 1;
  int lastRow = -1;
  int shift = kFirstRow;
  for (MapPiece& piece : words) {
    if (spaced && piece.look == MapLook::Heading && lastRow >= 0) ++shift;
    lastRow = piece.row;
    piece.row += shift;
    if (piece.row <= kLastRow) pieces.push_back(std::move(piece));
  }
  for (MapPiece& piece : MapLegend()) pieces.push_back(std::move(piece));

  const CaseFigures& f = map.figures;
  pieces.push_back(
      {kMapFiguresRow, kMapPanelText,
       map.scope == FiguresScope::ThisRun ? "This run:" : "All runs:", MapLook::Heading});
  pieces.push_back({kMapFiguresRow, kMapFigureText,
                    f.questions == 0 ? std::string("no question finished")
                                     : "the case found in " + std::to_string(f.found) + " of " +
                                           Counted(f.questions, "question", "questions"),
                    MapLook::Text});
  pieces.push_back({kMapFiguresRow + 2, kMapPanelText, "Tomorrow:", MapLook::Heading});
  pieces.push_back({kMapFiguresRow + 2, kMapFigureText,
                    Counted(map.dueTomorrow, "deciding word", "deciding words") + " due",
                    MapLook::Text});
  return page;
}

}  // namespace el
