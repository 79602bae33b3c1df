#include "coach/boxes.h"

#include <algorithm>

#include "coach/exponentials.h"

namespace el {
namespace {

constexpr double kSecondsPerDay = 86400;

double DaysBetween(std::int64_t from, std::int64_t to) {
  return static_cast<double>(to - from) / kSecondsPerDay;
}

}  // namespace

void CellBoxes::record(int cell, std::int64_t time, bool clean) {
  CellMemory& cellMemory = cells_[cell];
  const std::int64_t day = days_(time);
  const Grade grade = clean ? Grade::Good : Grade::Again;
  if (cellMemory.box == 0) {
    cellMemory.memory = model_.first(grade);
  } else {
    // A second question on the same local day takes the model's rule for
    // the same day, which needs no recall: it counts days as days of
    // practice.
    const bool sameDay = day == cellMemory.lastDay;
    cellMemory.memory =
        model_.review(cellMemory.memory, sameDay ? 1 : recall(cell, time), sameDay, grade);
  }
  // A cell never asked and answered right at once is known as well as one
  // that was missed and then answered right.
  cellMemory.box = !clean                ? 1
                   : cellMemory.box == 0 ? kFirstRightBox
                                         : std::min(cellMemory.box + 1, kTopBox);
  cellMemory.lastAsked = time;
  cellMemory.lastDay = day;
}

std::int64_t CellBoxes::dueDay(int cell) const {
  const CellMemory& cellMemory = cells_[cell];
  // Box 1 holds the cells whose last answer was a miss.
  if (cellMemory.box <= 1) return cellMemory.box == 0 ? 0 : cellMemory.lastDay + 1;
  const double wait = model_.interval(cellMemory.memory.stability, targetRecall_);
  return cellMemory.lastDay + RoundWithin(wait, 1, kLongestWait);
}

double CellBoxes::recall(int cell, std::int64_t time) const {
  const CellMemory& cellMemory = cells_[cell];
  return model_.recall(DaysBetween(cellMemory.lastAsked, time), cellMemory.memory.stability);
}

CellBoxes ReplayBoxes(const std::vector<HistoryEntry>& entries) {
  CellBoxes boxes;
  for (const HistoryEntry& entry : entries) boxes.record(entry);
  return boxes;
}

int CountDue(const CellBoxes& boxes, std::int64_t day) {
  int due = 0;
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    if (boxes[cell].box > 0 && boxes.isDue(cell, day)) ++due;
  }
  return due;
}

}  // namespace el
