#include "sentence/cases_map.h"

#include <algorithm>

namespace el {
namespace {

// The grid: six slots a row, the first of a case's first row its name.
constexpr int kFirstRow = 3;
constexpr int kLastRow = 15;
constexpr int kSlots = 6;
constexpr int kSlotWidth = 13;
constexpr int kFirstColumn = 2;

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

MapPage CasesMapPage(const CasesMap& map) {
  MapPage page{"Your cases", {}};
  std::vector<MapPiece>& pieces = page.pieces;
  int row = kFirstRow - 1;
  for (int c = 1; c <= kCases; ++c) {
    int slot = kSlots;
    bool first = true;
    for (const CasesMap::Word& word : map.words) {
      if (IndexOf(word.decides) != c) continue;
      if (slot == kSlots) {
        ++row;
        slot = 1;
        if (first) {
          pieces.push_back({row, kFirstColumn, std::string(NamesOfCase(c).name), MapLook::Heading});
        }
        first = false;
      }
      if (row > kLastRow) break;
      pieces.push_back({row, kFirstColumn + slot * kSlotWidth,
                        std::string(word.word) + " " + BoxMark(word.box), MapLook::Box, word.box});
      ++slot;
    }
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
