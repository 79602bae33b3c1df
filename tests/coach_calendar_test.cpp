#include <gtest/gtest.h>

#include "coach/calendar.h"
#include "support/coach_zone.h"

namespace el {
namespace {

TEST(CoachCalendar, DaysAndDatesAgree) {
  struct Case {
    CivilDate date;
    std::int64_t days;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0},       {{1969, 12, 31}, -1},  {{2000, 2, 29}, 11016}, {{2000, 3, 1}, 11017},
      {{2026, 12, 23}, 20810}, {{2100, 3, 1}, 47541}, {{1900, 3, 1}, -25508},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysFromCivil(c.date), c.days) << c.date.year << "-" << c.date.month;
    const CivilDate back = CivilFromDays(c.days);
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
  }
  // Every day of four centuries follows the one before it.
  CivilDate previous = CivilFromDays(-60000);
  for (std::int64_t days = -59999; days < 90000; ++days) {
    const CivilDate date = CivilFromDays(days);
    const bool nextDay =
        date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
    const bool nextMonth =
        date.day == 1 && previous.day == DaysInMonth(previous.year, previous.month) &&
        ((date.month == previous.month + 1 && date.year == previous.year) ||
         (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
    ASSERT_TRUE(nextDay || nextMonth) << days;
    ASSERT_EQ(DaysFromCivil(date), days);
    previous = date;
  }
}

TEST(CoachCalendar, LocalDayIsTheLearnersCalendarDay) {
  const std::int64_t tuesday = DaysFromCivil({2026, 12, 22});
  const std::int64_t halfPastElevenUtc = (tuesday - 1) * 86400 + 23 * 3600 + 1800;
  {
    const FixedZone zone("UTC0");
    EXPECT_EQ(LocalDay(halfPastElevenUtc), tuesday - 1);
  }
  {
    // Half past midnight in Berlin: already Tuesday there.
    const FixedZone zone(kBerlin);
    EXPECT_EQ(LocalDay(halfPastElevenUtc), tuesday);
    // Summer time: 22:30 UTC on 28 June is half past midnight on the 29th.
    const std::int64_t june28 = DaysFromCivil({2026, 6, 28});
    EXPECT_EQ(LocalDay(june28 * 86400 + 22 * 3600 + 1800), june28 + 1);
    EXPECT_EQ(LocalDay(june28 * 86400 + 21 * 3600 + 1800), june28);
  }
}

// The kept span of a day gives what LocalDay gives, on the days the clocks
// change too, in zones whose rules are POSIX strings: Berlin, and Lord
// Howe Island's half-hour summer time, at 10:30 / 11:00 ahead of UTC.
TEST(CoachCalendar, LocalDaysAgreesWithLocalDayAcrossChangesOfTheClock) {
  for (const char* name : {kBerlin, "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"}) {
    const FixedZone zone(name);
    LocalDays days;
    for (const CivilDate start : {CivilDate{2026, 3, 27}, CivilDate{2026, 10, 23},
                                  CivilDate{2026, 4, 3}, CivilDate{2026, 10, 2}}) {
      const std::int64_t first = DaysFromCivil(start) * 86400;
      // Every 7 minutes for four days, then back and forth across them.
      for (std::int64_t t = first; t < first + 4 * 86400; t += 420) {
        ASSERT_EQ(days(t), LocalDay(t)) << name << " " << t;
      }
      for (std::int64_t t = first; t < first + 4 * 86400; t += 86400 / 2 + 600) {
        ASSERT_EQ(days(t + 86400), LocalDay(t + 86400)) << name << " " << t;
        ASSERT_EQ(days(t), LocalDay(t)) << name << " " << t;
      }
    }
  }
}

}  // namespace
}  // namespace el
