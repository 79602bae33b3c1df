#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "coach/calendar.h"
#include "coach/cell.h"
#include "coach/history.h"
#include "coach/memory_model.h"

namespace el {

inline constexpr int kTopBox = 5;
// Where a cell never asked goes when its first answer is right.
inline constexpr int kFirstRightBox = 2;
// A cell answered right comes back on the day the memory model predicts
// the learner's recall of it has fallen to this: a little above 0.9, so
// that it comes back before it is recalled at less than 0.9, even by a
// learner who forgets faster than the model says.
inline constexpr double kTargetRecall = 0.92;
// The longest wait between two questions of a cell, in days.
inline constexpr std::int64_t kLongestWait = 36500;

struct CellMemory {
  // The Leitner box the map shows: 0 never asked, 1 missed, 2 right after
  // a miss or at once, and one up for each right answer after that.
  int box = 0;
  std::int64_t lastAsked = 0;  // seconds since the epoch
  std::int64_t lastDay = 0;    // its local calendar day
  Memory memory;               // the memory model's estimate, once asked
};

// How a box and a memory move and when they fall due: the rule a cell
// follows, and in sentence mode a deciding word too.
class BoxSchedule {
 public:
  // What was answered right falls due when its recall reaches the target.
  explicit BoxSchedule(double targetRecall = kTargetRecall) : targetRecall_(targetRecall) {}

  // A question finished at a moment of a local day: clean, it moves the box
  // up (from never asked straight to box 2) and falls due when the model's
  // recall reaches the target; else back to 1 and due the next day.
  void record(CellMemory& cell, std::int64_t time, std::int64_t day, bool clean) const;
  // The local calendar day from which it is due; never asked, day 0.
  std::int64_t dueDay(const CellMemory& cell) const;
  // The model's recall of it once asked, at a moment.
  double recall(const CellMemory& cell, std::int64_t time) const;

 private:
  MemoryModel model_;
  double targetRecall_;
};

// Every cell's box and memory.
class CellBoxes {
 public:
  // A cell answered right falls due when its recall reaches the target.
  explicit CellBoxes(double targetRecall = kTargetRecall) : schedule_(targetRecall) {}

  // A question of the cell finished: typed without a wrong letter it moves
  // the cell up a box (from never asked straight to box 2) and falls due
  // when the model's recall reaches the target, else (a wrong letter, or
  // the answer shown) back to 1 and due the next day.
  void record(int cell, std::int64_t time, bool clean);
  // The same for a question of the history.
  void record(const HistoryEntry& entry) {
    record(entry.cell, entry.time, entry.wrong == 0 && !entry.shown);
  }

  const CellMemory& operator[](int cell) const { return cells_[cell]; }
  // The local calendar day (LocalDay) from which the cell is due; a cell
  // never asked is due from the start, day 0.
  std::int64_t dueDay(int cell) const { return schedule_.dueDay(cells_[cell]); }
  // Whether the cell is due on a local calendar day.
  bool isDue(int cell, std::int64_t day) const { return dueDay(cell) <= day; }
  // The model's recall of a cell once asked, at a moment.
  double recall(int cell, std::int64_t time) const { return schedule_.recall(cells_[cell], time); }

 private:
  BoxSchedule schedule_;
  LocalDays days_;
  std::array<CellMemory, kGrammarCells> cells_{};
};

// The boxes the history leaves, its questions taken in the file's order.
CellBoxes ReplayBoxes(const std::vector<HistoryEntry>& entries);

// The cells once asked that are due on a day: those due before it included.
int CountDue(const CellBoxes& boxes, std::int64_t day);

}  // namespace el
