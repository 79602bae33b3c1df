#include "coach/boxes.h"

#include <algorithm>

#include "coach/calendar.h"

namespace el {

void CellBoxes::record(int cell, std::int64_t time, bool clean) {
  CellMemory& memory = cells_[cell];
  memory.box = clean ? std::min(memory.box + 1, kTopBox) : 1;
  memory.lastAsked = time;
}

std::int64_t CellBoxes::dueDay(int cell) const {
  const CellMemory& memory = cells_[cell];
  if (memory.box == 0) return 0;
  // The local day is worked out here, for the cell's last question only:
  // replaying a long history then costs no time-zone conversions.
  return LocalDay(memory.lastAsked) + kDueAfterDays[static_cast<std::size_t>(memory.box)];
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
