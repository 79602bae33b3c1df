#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/boxes.h"
#include "coach/cell.h"
#include "coach/history.h"
#include "console/text_screen.h"
#include "grammar/grammar_tables.h"

namespace el {

// How a stretch of questions went.
struct MapFigures {
  std::int64_t questions = 0;  // finished
  std::int64_t clean = 0;      // without a wrong letter
  std::int64_t rightKeystrokes = 0;
  std::int64_t totalKeystrokes = 0;
};

// What the figures cover: the run just played, or the whole history.
enum class FiguresScope { ThisRun, AllRuns };

// The map of what the learner knows: every cell's adjective ending and its
// box, with the figures below it.
struct EndingsMap {
  std::array<std::string_view, kGrammarCells> endings{};
  std::array<int, kGrammarCells> boxes{};
  int lastDerWord = 0;  // the article type after which the EIN-words begin
  MapFigures figures;
  FiguresScope scope = FiguresScope::ThisRun;
  int dueTomorrow = 0;      // cells once asked that are due on the next local day
  int stillDue = 0;         // after a run: cells it could draw that are still due today
  std::int64_t future = 0;  // lines of the history dated after now, left out
};

EndingsMap BuildEndingsMap(const GrammarTables& tables, const CellBoxes& boxes, std::int64_t today,
                           const MapFigures& figures, FiguresScope scope);

// Counts a question of the history into the figures of the whole history.
// The keystrokes are counted over the questions typed to the end: of one
// shown with F10 the history keeps the wrong letters only.
void CountInFigures(const GrammarTables& tables, const HistoryEntry& entry, MapFigures& figures);

// The map as a screen of its own, on the active page.
void DrawEndingsMap(TextScreen& screen, const EndingsMap& map);

// Shows the map on the overlay page, over the page below (the drill
// screen), until a key is pressed.
void ShowEndingsMap(TextScreen& screen, PageRole below, const EndingsMap& map);

// The map as text for standard output: colours as ANSI sequences when
// asked for, the characters in UTF-8 or in ASCII.
struct TextStyle {
  bool colour = false;
  bool utf8 = true;
};
std::string EndingsMapText(const EndingsMap& map, const TextStyle& style);

// What the map and standard error say of the lines dated after now.
std::string FutureLinesNote(std::int64_t lines);

// What the text says when there is no history to show, in lines that fit
// 80 columns.
inline constexpr std::string_view kNoHistoryText =
    "There is no history yet: the map of your endings fills as you play\n"
    "endungslehrer --coach.\n";

}  // namespace el
