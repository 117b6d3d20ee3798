// Pictures: how a value is shown in a field, and how what was typed there is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/dates.h"

namespace runtime {

struct Picture {
  enum class Kind { Characters, Digits, Date, DayFirstDate, Time };

  Kind kind = Kind::Characters;
  int width = 0;
  /// The values of a number that its width alone would not keep out: a number outside them, blank
  /// included, is impossible. Only where `highest` is not 0.
  int lowest = 0;
  int highest = 0;

  /// Whether its value is a number, a day number or a time, and not a text.
  constexpr bool IsNumeric() const { return kind != Kind::Characters; }
  constexpr bool IsBounded() const { return highest != 0; }
  bool operator==(const Picture&) const = default;
};

constexpr Picture Characters(int width) { return {Picture::Kind::Characters, width}; }
constexpr Picture Digits(int width) { return {Picture::Kind::Digits, width}; }
constexpr Picture Digits(int width, int lowest, int highest) {
  return {Picture::Kind::Digits, width, lowest, highest};
}
inline constexpr Picture kDate{Picture::Kind::Date, 8};                  ///< mm/dd/yy
inline constexpr Picture kDayFirstDate{Picture::Kind::DayFirstDate, 8};  ///< dd/mm/yy
inline constexpr Picture kTime{Picture::Kind::Time, 5};                  ///< hh:mm

/// Exactly the picture's width. Digits stand at the right, and are asterisks if they do not fit. No
/// date and no time are blanks.
std::string Format(Picture picture, int value);

/// Whether the character may be typed into a field with this picture.
bool Admits(Picture picture, char character);

/// The value of a numeric picture's text: 0 if it is blank, nothing if it is impossible or out of
/// the picture's bounds.
///
/// Leading zeros may be left out, or else the separators: "1/5/27" and "010527", "9:30" and "930".
/// A year has four digits or two. Two name the year from 79 before that of `today` to 20 after it,
/// but not after the last year. So a field whose text was not changed must keep its value instead
/// of being read again.
std::optional<int> Parse(Picture picture, std::string_view text, DayNumber today);

/// "January 5, 1993".
std::string LongDate(DayNumber day);
/// " 9:05AM": always seven characters.
std::string TwelveHourTime(TimeOfDay time);

}  // namespace runtime
