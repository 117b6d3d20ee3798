// Day numbers, and the pictures that show and read values.
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

#include "platform/runtime/picture.h"

namespace runtime {
namespace {

namespace chrono = std::chrono;

// Day 4 is January 1, 1801, a Thursday, so a number's remainder by 7 is its weekday with Sunday as
// 0. The assertions stop at the first wrong day instead of reporting up to some 109,000 of them.
TEST(DayNumbers, AgreeWithTheCalendarOnEveryDay) {
  DayNumber number = 4;
  for (chrono::local_days day{chrono::January / 1 / 1801};
       day <= chrono::local_days{chrono::December / 31 / 2099}; ++day, ++number) {
    const chrono::year_month_day date{day};
    const int month = unsigned{date.month()};
    const int day_of_month = unsigned{date.day()};
    const int year{date.year()};
    ASSERT_EQ(DATE(month, day_of_month, year), number);
    ASSERT_EQ(std::tuple(MONTH(number), DAY(number), YEAR(number)),
              std::tuple(month, day_of_month, year));
    ASSERT_EQ(Weekday(number), chrono::weekday{day}.c_encoding());
    // The time of day must not count: 23 hours after midnight is still the same day.
    ASSERT_EQ(DayOf(day + chrono::hours{23}), number);
  }
  // The loop leaves the number one past the last day it checked.
  EXPECT_EQ(number - 1, kLastDay);
}

TEST(DayNumbers, RollOver) {
  EXPECT_EQ(DATE(4, 31, 2026), DATE(5, 1, 2026));
  EXPECT_EQ(DATE(13, 1, 1999), DATE(1, 1, 2000));
  // A two-digit year given here belongs to the 1900s, unlike one that is typed, which Parse places
  // by the current date.
  EXPECT_EQ(DATE(1, 15, 27), DATE(1, 15, 1927));
  EXPECT_EQ(DATE(1, 1, 2100), kLastDay + 1);
  // A month or day of 0 does not roll back; it gives 0, which stands for no date.
  EXPECT_EQ(DATE(0, 1, 2026), 0);
  EXPECT_EQ(DATE(1, 0, 2026), 0);
}

TEST(Pictures, Show) {
  EXPECT_EQ(Format(kDate, DATE(3, 7, 2005)), "03/07/05");
  EXPECT_EQ(Format(kDayFirstDate, DATE(3, 7, 2005)), "07/03/05");
  EXPECT_EQ(Format(kDate, 0), "        ");
  // Midnight is not 0, since 0 means no time and shows as blanks.
  EXPECT_EQ(Format(kTime, TimeAt(0, 0)), "00:00");
  EXPECT_EQ(Format(kTime, 0), "     ");
  EXPECT_EQ(Format(Digits(4), 14), "  14");
  // A number too wide for its picture shows as asterisks, not as its last digits.
  EXPECT_EQ(Format(Digits(2), 100), "**");
  EXPECT_EQ(LongDate(DATE(1, 5, 1993)), "January 5, 1993");
  EXPECT_EQ(TwelveHourTime(TimeAt(0, 5)), "12:05AM");
  EXPECT_EQ(TwelveHourTime(TimeAt(12, 30)), "12:30PM");
  EXPECT_EQ(TwelveHourTime(TimeAt(21, 5)), " 9:05PM");
}

TEST(Pictures, ReadWhatWasTyped) {
  // An empty value means that the text is refused. Unlike DATE, reading rolls nothing over, so
  // 13/01/26 and 02/29/27 fail. A blank field is accepted as 0, whereas a typed time of "0" is
  // midnight, 1.
  const struct {
    Picture picture;
    std::string_view text;
    std::optional<int> value;
  } cases[] = {
      {kDate, "01/15/27", DATE(1, 15, 2027)},
      {kDate, "1/5/46  ", DATE(1, 5, 2046)},
      {kDate, "010547", DATE(1, 5, 1947)},
      {kDate, "1/5/1900", DATE(1, 5, 1900)},
      {kDate, "02/29/28", DATE(2, 29, 2028)},
      {kDayFirstDate, "15/01/27", DATE(1, 15, 2027)},
      {kDate, "        ", 0},
      {kDate, "13/45/26", {}},
      {kDate, "13/01/26", {}},
      {kDate, "02/29/27", {}},
      {kDate, "1/1/0027", {}},
      {kDate, "1/1/2100", {}},
      {kDate, "01/15", {}},
      {kDate, "//", {}},
      {kTime, "9:30", TimeAt(9, 30)},
      {kTime, "2359", TimeAt(23, 59)},
      {kTime, "0", 1},
      {kTime, "", 0},
      {kTime, "25:00", {}},
      {kTime, "12:60", {}},
      {kTime, ":", {}},
      {Digits(4), " 12 ", 12},
      {Digits(4), "1 2", {}},
      {Digits(4), "-1", {}},
  };
  for (const auto& [picture, text, value] : cases) {
    // The date given is the one that places two-digit years. From 2026 they reach 20 years ahead:
    // 46 is 2046, but 47 is 1947.
    EXPECT_EQ(Parse(picture, text, DATE(7, 15, 2026)), value) << text;
  }
}

TEST(Pictures, TwoDigitYearsStopAtTheLastYear) {
  // Twenty years from 2090 would take in 2105, but the calendar ends with 2099, so 05 falls back
  // to 2005.
  EXPECT_EQ(Parse(kDate, "01/01/05", DATE(1, 1, 2090)), DATE(1, 1, 2005));
  EXPECT_EQ(Parse(kDate, "01/01/99", DATE(1, 1, 2090)), DATE(1, 1, 2099));
}

}  // namespace
}  // namespace runtime
