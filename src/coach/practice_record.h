#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "coach/cell.h"
#include "coach/history.h"
#include "grammar/grammar_tables.h"

namespace el {

inline constexpr int kRecordDays = 30;
inline constexpr int kStreakDays = 7;
inline constexpr int kRecentQuestions = 5;
inline constexpr int kWeakestShown = 5;

// What --stats says of the practice beside the map, gathered as the history
// is read: the days practised of the last 30 with each day's share of
// questions without a wrong letter, the days practised of the last 7, and
// the cells missed most often in their last five questions. Its memory is
// the same however long the history grows.
class PracticeRecord {
 public:
  // today: the learner's local calendar day (LocalDay) of now.
  explicit PracticeRecord(std::int64_t today) : today_(today) {}

  // One question of the history, in the file's order.
  void take(const HistoryEntry& entry);

  // The lines for standard output, each within 80 columns, in ASCII.
  std::string text(const GrammarTables& tables) const;

 private:
  struct Day {
    int questions = 0;
    int clean = 0;
  };
  struct Recent {
    unsigned misses = 0;  // a bit per question, the latest lowest
    int asked = 0;        // up to kRecentQuestions
  };
  std::int64_t today_;
  std::array<Day, kRecordDays> days_{};  // the oldest first, today last
  std::array<Recent, kGrammarCells> recent_{};
};

}  // namespace el
