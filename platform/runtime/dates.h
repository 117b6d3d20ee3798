// Day numbers and times of day.
#pragma once

#include <string_view>

#include "platform/host/host.h"

namespace runtime {

/// A count of days in which day 4 is 1 January 1801; 0 is no date.
using DayNumber = int;
/// Hundredths of a second since midnight, plus 1; 0 is no time.
using TimeOfDay = int;

inline constexpr int kFirstYear = 1801;
inline constexpr int kLastYear = 2099;
inline constexpr DayNumber kFirstDay = 4;
inline constexpr DayNumber kLastDay = 109211;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kHundredthsPerDay = 8'640'000;

constexpr bool IsValidDay(DayNumber day) { return day >= kFirstDay && day <= kLastDay; }

/// A day beyond the month's end counts on from its 1st, and a month beyond 12 rolls into the
/// following years, so the result may lie after `kLastDay`. Years below 100 get 1900 added. A day
/// or month of 0, or a year before the first, gives 0.
DayNumber DATE(int month, int day, int year);

/// The parts of a valid day number; 0 for any other number.
int MONTH(DayNumber day);
int DAY(DayNumber day);
int YEAR(DayNumber day);

/// 0 is Sunday and 6 Saturday.
constexpr int Weekday(DayNumber day) { return day % kDaysPerWeek; }

/// "January" for 1 to "December" for 12, and "Sunday" for 0 to "Saturday" for 6; else empty.
std::string_view MonthName(int month);
std::string_view WeekdayName(int weekday);

constexpr TimeOfDay TimeAt(int hour, int minute) { return (hour * 60 + minute) * 6000 + 1; }
constexpr int Hour(TimeOfDay time) { return (time - 1) / 360'000; }
constexpr int Minute(TimeOfDay time) { return (time - 1) / 6000 % 60; }

/// The date and the time that a wall clock shows.
DayNumber DayOf(host::LocalTime clock);
TimeOfDay TimeOf(host::LocalTime clock);

}  // namespace runtime
