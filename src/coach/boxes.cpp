#include "coach/boxes.h"

#include <algorithm>

#include "coach/calendar.h"

namespace el {

void CellBoxes::record(int cell, std::int64_t time, bool clean) {
  CellMemory& memory = cells_[cell];
  if (!clean) {
    memory.box = 1;
  } else {
    // A cell never asked and answered right at once is known as well as
    // one that was missed and then answered right: back tomorrow.
    memory.box = memory.box == 0 ? kFirstRightBox : std::min(memory.box + 1, kTopBox);
  }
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
