/*
 * Feeds made-up answers to a practice record counted from a fixed day, then checks the report it
 * prints. The helpers build an answer from its age in days and split the report into lines. One
 * test mixes hits and misses to pin the 30-day chart, the streak and the ranking of weak cells;
 * the other has a single old right answer and pins the wording for nothing to show.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "coach/calendar.h"
#include "coach/practice_record.h"
#include "support/coach_zone.h"

namespace el {
namespace {

const std::int64_t kToday = DaysFromCivil({2026, 12, 31});

// The hour is UTC, so the noon default stays on the same date in Berlin, while hour 23 falls on
// the next one.
HistoryEntry Asked(int daysAgo, int cell, bool missed, int hour = 12) {
  return {(kToday - daysAgo) * 86400 + hour * 3600, cell, missed ? 1 : 0, false, 30};
}

// A newline at the very end adds no empty entry, so the size is the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CoachPracticeRecord, DaysStreakAndWeakestCells) {
  const FixedZone zone(kBerlin);
  const GrammarTables tables = LoadedGrammarTables();
  const int kDemGuten = DenseIndex(CellAt(1, 3, 1));
  const int kEurenGuten = DenseIndex(CellAt(10, 2, 1));
  const int kKeinGutes = DenseIndex(CellAt(4, 1, 3));
  PracticeRecord record(kToday);
  std::vector<HistoryEntry> entries = {
      Asked(40, kKeinGutes, true),  // before the 30 days: only its cell counts
      Asked(29, kDemGuten, true),
      Asked(29, kDemGuten, false),
      Asked(6, kKeinGutes, false),
      Asked(6, kKeinGutes, false),
      Asked(6, kDemGuten, false),
      // 23:30 UTC on the day before yesterday is yesterday in Berlin.
      Asked(2, kEurenGuten, true, 23),
      Asked(1, kEurenGuten, true),
      Asked(1, kEurenGuten, true),
      Asked(1, kDemGuten, false),
      Asked(0, kDemGuten, true),
  };
  // Five more cells missed once each, in their only question, long ago.
  for (int cell = 100; cell < 105; ++cell) entries.push_back(Asked(300, cell, true));
  for (const HistoryEntry& entry : entries) record.take(entry);

  const std::vector<std::string> lines = Lines(record.text(tables));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Your practice");
  // The chart runs from 29 days ago to today. Yesterday had 1 of 4 right, shown as 2; all right
  // shows as a star.
  EXPECT_EQ(lines[2], "   Last 30 days: 5......................*....20  practised on 4 days");
  EXPECT_EQ(lines[5], "   Streak:       practised 3 of the last 7 days");
  // euren: 3 of 3; dem: 2 of 5; then the cells missed once in one question,
  // before kein, missed once in three.
  EXPECT_EQ(lines[6],
            "   Weakest:      euer acc. m. -en            3 of its last 3 questions missed");
  EXPECT_EQ(lines[7],
            "                 der/die/das dat. m. -en     2 of its last 5 questions missed");
  // Eight cells were missed, but only five are listed after the six lines above them.
  EXPECT_EQ(lines.size(), 11u);
  for (std::size_t i = 8; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find("1 of its last 1 question missed"), std::string::npos) << lines[i];
  }
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CoachPracticeRecord, NothingMissedAndNothingLately) {
  const FixedZone zone("UTC0");
  const GrammarTables tables = LoadedGrammarTables();
  PracticeRecord record(kToday);
  // Right, so no cell is weak, and 90 days old, so outside both chart and streak.
  record.take(Asked(90, 0, false));
  const std::vector<std::string> lines = Lines(record.text(tables));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "   Last 30 days: " + std::string(30, '.') + "  practised on 0 days");
  EXPECT_EQ(lines[5], "   Streak:       practised 0 of the last 7 days");
  EXPECT_EQ(lines[6], "   Weakest:      none: no cell was missed in its last five questions");
}

}  // namespace
}  // namespace el
