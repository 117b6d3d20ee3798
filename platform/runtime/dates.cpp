// Day numbers and times of day.
#include "platform/runtime/dates.h"

#include <array>
#include <chrono>

namespace runtime {
namespace {

namespace chrono = std::chrono;

// Turns calendar dates and clock times into plain integers and back, counting days from the one
// that gives January 1 of `kFirstYear` the number `kFirstDay`. `DATE` and `DayOf` subtract that
// day; `Civil` adds it back for `MONTH`, `DAY` and `YEAR`. What these or the name lookups refuse
// yields 0 or an empty name, not an error.
constexpr chrono::local_days kDayZero =
    chrono::local_days{chrono::January / 1 / kFirstYear} - chrono::days{kFirstDay};

/// No part of a date is larger, which keeps the arithmetic in range whatever a record holds.
constexpr int kLargestPart = 9999;

chrono::year_month_day Civil(DayNumber day) {
  return chrono::year_month_day(kDayZero + chrono::days{day});
}

}  // namespace

DayNumber DATE(int month, int day, int year) {
  // Two digits mean the 1900s, so 99 is 1999.
  if (year >= 0 && year < 100) year += 1900;
  if (month < 1 || day < 1 || year < kFirstYear) return 0;
  if (month > kLargestPart || day > kLargestPart || year > kLargestPart) return 0;
  // Months and days past the end carry over: month 14, day 30 of 2023 starts from February 1, 2024
  // and gives March 1, 2024.
  const auto first = (chrono::year{year} / chrono::January + chrono::months{month - 1}) / 1;
  return static_cast<int>((chrono::local_days{first} - kDayZero).count()) + day - 1;
}

int MONTH(DayNumber day) { return IsValidDay(day) ? unsigned{Civil(day).month()} : 0; }

int DAY(DayNumber day) { return IsValidDay(day) ? unsigned{Civil(day).day()} : 0; }

int YEAR(DayNumber day) { return IsValidDay(day) ? int{Civil(day).year()} : 0; }

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, kMonthsPerYear> kNames{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= kMonthsPerYear ? kNames[month - 1] : "";
}

std::string_view WeekdayName(int weekday) {
  static constexpr std::array<std::string_view, kDaysPerWeek> kNames{
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return weekday >= 0 && weekday < kDaysPerWeek ? kNames[weekday] : "";
}

DayNumber DayOf(host::LocalTime clock) {
  // Rounding down keeps times before 1970 on their own day.
  return static_cast<int>((chrono::floor<chrono::days>(clock) - kDayZero).count());
}

TimeOfDay TimeOf(host::LocalTime clock) {
  const auto since_midnight = clock - chrono::floor<chrono::days>(clock);
  // Hundredths of a second counted from 1, so midnight is 1, and 0 never comes out.
  return static_cast<int>(since_midnight / chrono::milliseconds{10}) + 1;
}

}  // namespace runtime
