#pragma once

#include <cstdint>

namespace el {

// A date of the proleptic Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
};

// Days since 1970-01-01 and back, for any year from 1 on.
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);
int DaysInMonth(int year, int month);

// The learner's calendar day of a moment (seconds since the epoch), counted
// like DaysFromCivil, in the local time zone (TZ): the coach's days are
// calendar days, so what was asked on Monday evening is a day old on
// Tuesday morning.
std::int64_t LocalDay(std::int64_t seconds);

// LocalDay for many moments, most of them on a few days (a history's
// lines, one after another): the span of the last day found is kept, so
// that only a moment outside it costs a time-zone conversion.
class LocalDays {
 public:
  std::int64_t operator()(std::int64_t seconds);

 private:
  // The moments from start_ up to end_ fall on day_.
  std::int64_t start_ = 0;
  std::int64_t end_ = 0;
  std::int64_t day_ = 0;
};

}  // namespace el
