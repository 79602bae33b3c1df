#include "coach/calendar.h"

#include <ctime>

namespace el {
namespace {

// The calendar repeats every 400 years (146097 days); counting years from
// March puts the leap day at the end of each year.
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysFromYear0ToEpoch = 719468;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return (a >= 0 ? a : a - b + 1) / b;
}

}  // namespace

std::int64_t DaysFromCivil(const CivilDate& date) {
  const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPer400Years + dayOfEra - kDaysFromYear0ToEpoch;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += kDaysFromYear0ToEpoch;
  const std::int64_t era = FloorDiv(days, kDaysPer400Years);
  const std::int64_t dayOfEra = days - era * kDaysPer400Years;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t LocalDay(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return DaysFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

std::int64_t LocalDays::operator()(std::int64_t seconds) {
  if (seconds >= start_ && seconds < end_) return day_;
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  const std::int64_t day = DaysFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  // The day's first moment and the next day's, as the zone has them that
  // day (23 or 25 hours long where the clocks change).
  auto midnight = [&local](int daysAfter) {
    std::tm start = local;
    start.tm_hour = 0;
    start.tm_min = 0;
    start.tm_sec = 0;
    start.tm_mday += daysAfter;
    start.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&start));
  };
  const std::int64_t start = midnight(0);
  const std::int64_t end = midnight(1);
  // A span is kept only where both its ends are sure to be right: a zone
  // whose clocks jump at midnight may make mktime's answer an hour out.
  if (start <= seconds && seconds < end && LocalDay(start) == day && LocalDay(end - 1) == day &&
      LocalDay(end) != day) {
    start_ = start;
    end_ = end;
    day_ = day;
  }
  return day;
}

}  // namespace el
