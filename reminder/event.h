// The event record, its kinds, and the file that holds the events.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/dates.h"
#include "platform/runtime/keyed_file.h"
#include "platform/runtime/text.h"

namespace reminder {

enum class Kind { OneTime, Annual, Monthly, Weekly, Daily, SubWeekly, Incremental };

/// What `FREQUENCY` holds for each kind, in the order of `Kind`.
inline constexpr std::array<std::string_view, 7> kKindLiterals{
    "One-time", "Annual", "Monthly", "Weekly", "Daily", "sub-week", "Incrmntl"};

constexpr std::string_view Literal(Kind kind) { return kKindLiterals[static_cast<int>(kind)]; }

/// The show marks.
inline constexpr runtime::Text<1> kDue = "Y";
inline constexpr runtime::Text<1> kAcknowledged = "Q";
inline constexpr runtime::Text<1> kQuiet = " ";

struct Event {
  static constexpr std::size_t kSize = 308;

  runtime::Text<50> EVENT;
  runtime::DayNumber EVENTDATE = 0;   ///< The current or next occurrence.
  runtime::DayNumber ORIGINDATE = 0;  ///< An anniversary as entered, or the first of a series.
  runtime::Text<8> FREQUENCY;         ///< The kind's literal.
  runtime::Text<60> NOTES1;
  runtime::Text<60> NOTES2;
  runtime::Text<60> NOTES3;
  int MONTH = 0;
  int DAY = 0;  ///< Of the month; for a sub-weekly event the week, 1 to 5.
  runtime::Text<9> DAYOFWEEK;
  int DAYNO = 0;                   ///< `DAYOFWEEK` as a number; 0 is Sunday.
  runtime::Text<1> SHOW;           ///< The show mark.
  int W = 0;                       ///< Days of warning.
  int INCREMENT = 0;               ///< Days between the occurrences of an incremental event.
  runtime::Text<1> NAG;            ///< "Y" keeps the event due after its date.
  runtime::DayNumber NAGDATE = 0;  ///< The occurrence whose nag was acknowledged.
  int NAGFLAG = 0;                 ///< 1 once a nag has been acknowledged.
  runtime::TimeOfDay TIME = 0;

  /// Nothing if `FREQUENCY` holds none of the literals.
  std::optional<Kind> kind() const;
  void Transfer(runtime::RecordCodec& codec);
  bool operator==(const Event&) const = default;
};

/// `MONTH` and `DAY` as "m/d", of the year of `EVENTDATE`. A day that the month lacks is shown
/// where it falls early in the next month: 31 April as 5/1.
std::string MonthAndDay(const Event& event);

inline constexpr runtime::KeyNumber EVENT_KEY{0};  ///< Text.
inline constexpr runtime::KeyNumber SHOW_KEY{1};   ///< Show mark, date, time, text.
inline constexpr runtime::KeyNumber FREQ_KEY{2};   ///< Kind, text.
inline constexpr runtime::KeyNumber K_DATE{3};     ///< Date, time, text.

/// "EVENT.dat" in the current directory, enciphered under the owner string.
class EventFile : public runtime::RecordFile<Event> {
 public:
  /// `eve` is its record buffer. Throws `pc::BadSetting` if TOCSINKP_OWNER has the wrong form.
  EventFile(const pc::Files& files, const pc::Environment& environment, Event& eve);
};

}  // namespace reminder
