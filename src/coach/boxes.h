#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "coach/cell.h"
#include "coach/history.h"

namespace el {

inline constexpr int kTopBox = 5;
// Where a cell never asked goes when its first answer is right.
inline constexpr int kFirstRightBox = 2;

// The calendar days after its last question that a cell in each box is due
// again; box 0 holds the cells never asked, due from the start. Each
// interval about triples the last, the spacing that memory research finds
// keeps an item at the least cost of reviews.
inline constexpr std::array<int, kTopBox + 1> kDueAfterDays = {0, 0, 1, 3, 7, 21};

struct CellMemory {
  int box = 0;
  std::int64_t lastAsked = 0;  // seconds since the epoch
};

// Every cell's Leitner box.
class CellBoxes {
 public:
  // A question of the cell finished: typed without a wrong letter it moves
  // the cell up a box (from never asked straight to box 2), else (a wrong
  // letter, or the answer shown) back to 1.
  void record(int cell, std::int64_t time, bool clean);
  // The same for a question of the history.
  void record(const HistoryEntry& entry) {
    record(entry.cell, entry.time, entry.wrong == 0 && !entry.shown);
  }

  const CellMemory& operator[](int cell) const { return cells_[cell]; }
  // The local calendar day (LocalDay) from which the cell is due; a cell
  // never asked is due from the start, day 0.
  std::int64_t dueDay(int cell) const;
  // Whether the cell is due on a local calendar day.
  bool isDue(int cell, std::int64_t day) const { return dueDay(cell) <= day; }

 private:
  std::array<CellMemory, kGrammarCells> cells_{};
};

// The boxes the history leaves, its questions taken in the file's order.
CellBoxes ReplayBoxes(const std::vector<HistoryEntry>& entries);

// The cells once asked that are due on a day: those due before it included.
int CountDue(const CellBoxes& boxes, std::int64_t day);

}  // namespace el
