// Pictures: how a value is shown in a field, and how what was typed there is read.
#include "platform/runtime/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/runtime/text.h"

namespace runtime {
namespace {

using Kind = Picture::Kind;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDateSeparators = "/-. ";
constexpr std::string_view kTimeSeparators = ":. ";
constexpr int kYearsAhead = 20;

// The digits are checked first because `from_chars` would take a minus sign and stop quietly at a
// stray character. An empty text or a number too large for an int gives nothing.
std::optional<int> Number(std::string_view digits) {
  if (digits.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
  int number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return result.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

// Empty parts are dropped, so "1/ 5/27" still has three. The parts are views into `text` and live
// no longer than it does.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find_first_of(separators), text.size());
    if (length > 0) parts.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return parts;
}

int YearEndingIn(int two_digits, DayNumber today) {
  const int latest =
      std::min(YEAR(std::clamp(today, kFirstDay, kLastDay)) + kYearsAhead, kLastYear);
  // The last year up to `latest` that ends in these digits. With today in 2027, `latest` is 2047:
  // 47 gives 2047 - 0, but 48 gives 2047 - 1999 % 100 = 1948.
  return latest - (latest - two_digits) % 100;
}

std::optional<DayNumber> ParseDate(Kind kind, std::string_view text, DayNumber today) {
  auto parts = Split(text, kDateSeparators);
  // Without separators the first two pairs are fixed and the rest is the year, so "01051993" works
  // as well as "010527". Seven digits leave a year of three, which is refused below.
  if (parts.size() == 1 && text.size() >= 6) {
    parts = {text.substr(0, 2), text.substr(2, 2), text.substr(4)};
  }
  if (parts.size() != 3 || (parts[2].size() != 2 && parts[2].size() != 4)) return std::nullopt;
  // From here on the month comes first for both kinds.
  if (kind == Kind::DayFirstDate) std::swap(parts[0], parts[1]);

  const auto month = Number(parts[0]);
  const auto day = Number(parts[1]);
  auto year = Number(parts[2]);
  if (!month || !day || !year) return std::nullopt;
  if (parts[2].size() == 2) year = YearEndingIn(*year, today);

  const DayNumber date = DATE(*month, *day, *year);
  // The day and year must come back out of the day number as they were typed, or the date is
  // refused.
  const bool exists = IsValidDay(date) && DAY(date) == day && YEAR(date) == year;
  return exists ? std::optional(date) : std::nullopt;
}

std::optional<TimeOfDay> ParseTime(std::string_view text) {
  auto parts = Split(text, kTimeSeparators);
  if (parts.size() == 1) {
    const std::string_view all = parts[0];
    // A lone hour gets zero minutes, so "9" is 9:00. With more than two digits the last two are
    // the minutes: "930" is split into "9" and "30".
    parts = {all, "0"};
    if (all.size() > 2) parts = {all.substr(0, all.size() - 2), all.substr(all.size() - 2)};
  }
  if (parts.size() != 2) return std::nullopt;

  const auto hour = Number(parts[0]);
  const auto minute = Number(parts[1]);
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return TimeAt(*hour, *minute);
}

std::string FormatDate(Kind kind, DayNumber date) {
  if (!IsValidDay(date)) return "";
  int first = MONTH(date);
  int second = DAY(date);
  if (kind == Kind::DayFirstDate) std::swap(first, second);
  return fmt::format("{:02}/{:02}/{:02}", first, second, YEAR(date) % 100);
}

std::string FormatTime(TimeOfDay time) {
  if (time < 1 || time > kHundredthsPerDay) return "";
  return fmt::format("{:02}:{:02}", Hour(time), Minute(time));
}

std::string FormatDigits(int number, int width) {
  const std::string digits = std::to_string(number);
  // A number that is too wide becomes all asterisks, since a cut one would pass for another value:
  // 123 in width 2 gives "**".
  return std::ssize(digits) > width ? std::string(width, '*') : Right(digits, width);
}

std::optional<int> Read(Picture picture, std::string_view text, DayNumber today) {
  switch (picture.kind) {
    case Kind::Characters:
    case Kind::Digits: return Number(text);
    case Kind::Time: return ParseTime(text);
    default: return ParseDate(picture.kind, text, today);
  }
}

}  // namespace

std::string Format(Picture picture, int value) {
  switch (picture.kind) {
    case Kind::Characters: return Left(std::to_string(value), picture.width);
    case Kind::Digits: return FormatDigits(value, picture.width);
    case Kind::Time: return Left(FormatTime(value), picture.width);
    default: return Left(FormatDate(picture.kind, value), picture.width);
  }
}

// Judges one character without its place, so a text of admitted characters can still be
// impossible; `Parse` decides that.
bool Admits(Picture picture, char character) {
  const auto is_in = [&](std::string_view set) { return set.find(character) != set.npos; };
  switch (picture.kind) {
    case Kind::Characters: return true;
    case Kind::Digits: return is_in(kDigits) || character == ' ';
    case Kind::Time: return is_in(kDigits) || is_in(kTimeSeparators);
    default: return is_in(kDigits) || is_in(kDateSeparators);
  }
}

std::optional<int> Parse(Picture picture, std::string_view text, DayNumber today) {
  text = Trim(text);
  const std::optional<int> value = text.empty() ? 0 : Read(picture, text, today);
  // An empty optional compares as less than any number, so an impossible text fails the lower
  // bound. Blank counts as 0 and is tested too: with bounds 1 to 12 it is refused.
  const bool held = !picture.IsBounded() || (value >= picture.lowest && value <= picture.highest);
  return held ? value : std::nullopt;
}

std::string LongDate(DayNumber day) {
  if (!IsValidDay(day)) return "";
  return fmt::format("{} {}, {}", MonthName(MONTH(day)), DAY(day), YEAR(day));
}

std::string TwelveHourTime(TimeOfDay time) {
  const int hour = Hour(time);
  // Turns 0 into 12, 12 into 12 and 13 into 1: (13 + 11) % 12 + 1 = 1.
  return fmt::format("{:2}:{:02}{}", (hour + 11) % 12 + 1, Minute(time), hour < 12 ? "AM" : "PM");
}

}  // namespace runtime
