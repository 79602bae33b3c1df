#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "coach/boxes.h"
#include "coach/calendar.h"

namespace el {

// Every deciding word's box and memory, by its code in the history
// ("mit", "in+dat"): moved by whether the learner found the case it
// decides, on the schedule a cell follows.
class DeciderBoxes {
 public:
  // A question of the word finished: the case found (no wrong key that the
  // right case would have avoided, and the answer not shown) or not.
  void record(std::string_view code, std::int64_t time, bool found);

  // Its box and memory; box 0 for a word never asked.
  const CellMemory& operator[](std::string_view code) const;
  // The local day from which it is due: day 0 for one never asked.
  std::int64_t dueDay(std::string_view code) const { return schedule_.dueDay((*this)[code]); }
  bool isDue(std::string_view code, std::int64_t day) const { return dueDay(code) <= day; }
  double recall(std::string_view code, std::int64_t time) const {
    return schedule_.recall((*this)[code], time);
  }

 private:
  BoxSchedule schedule_;
  LocalDays days_;
  std::map<std::string, CellMemory, std::less<>> words_;
};

}  // namespace el
