// Made-up events, for measuring the reminder.
#include "tools/events/sample_events.h"

#include <fmt/core.h>

#include <array>
#include <random>

namespace tools {
namespace {

using reminder::Event;
using reminder::Kind;
using runtime::DayNumber;

constexpr std::array kVerbs{"Book", "Call about", "Check", "Collect", "Pay for", "Renew", "Return"};
constexpr std::array kThings{"the bicycle",       "the boiler", "the ferns",  "the insurance",
                             "the library books", "the piano",  "the tickets"};

// All choices come from one sequence of random numbers, so adding, dropping or moving a call of
// Below changes the events after it as well.
class Sampler {
 public:
  explicit Sampler(DayNumber today) : today_(today) {}

  Event Sample(int index) {
    // The kinds take turns by index, so with seven of them events 0 and 7 are of the same kind.
    const auto kind = static_cast<Kind>(index % reminder::kKindLiterals.size());
    const char* const verb = kVerbs[Below(kVerbs.size())];
    const char* const thing = kThings[Below(kThings.size())];
    // The number at the end keeps texts apart when verb and thing repeat. Times fall on
    // quarter-hours: the highest draw is 95, and 15 * 95 = 1425 minutes is 23:45.
    Event event{.EVENT = fmt::format("{} {} {}", verb, thing, index + 1),
                .FREQUENCY = Literal(kind),
                .NOTES1 = fmt::format("Sample number {}", index + 1),
                .TIME = runtime::TimeAt(0, 15 * Below(24 * 4))};
    // Daily events get neither of these two fields, and weekly ones only the first; the fields
    // left out keep their defaults.
    if (kind != Kind::Daily) event.NAG = Below(10) == 0 ? "Y" : "N";
    if (kind != Kind::Daily && kind != Kind::Weekly) event.W = Below(8);
    Schedule(kind, event);
    return event;
  }

 private:
  // Gives 0 to limit - 1, so `limit` must not be zero.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  void Schedule(Kind kind, Event& event) {
    switch (kind) {
      case Kind::OneTime:
        // The dates run from 30 days ago to 369 days ahead, so some events are already past.
        event.EVENTDATE = today_ - 30 + Below(400);
        SetMonthAndDay(event, event.EVENTDATE);
        break;
      case Kind::Annual:
        event.ORIGINDATE = today_ - Below(20'000);
        // Month and day have to be set first, as the next line moves them into the current year to
        // get the event's date.
        SetMonthAndDay(event, event.ORIGINDATE);
        event.EVENTDATE = runtime::DATE(event.MONTH, event.DAY, runtime::YEAR(today_));
        break;
      // Stopping at 28 gives a day that every month has.
      case Kind::Monthly: event.DAY = 1 + Below(28); break;
      // This kind needs a weekday besides its number from 1 to 4, so it goes on into the weekly
      // case.
      case Kind::SubWeekly: event.DAY = 1 + Below(4); [[fallthrough]];
      case Kind::Weekly:
        event.DAYNO = Below(runtime::kDaysPerWeek);
        event.DAYOFWEEK = runtime::WeekdayName(event.DAYNO);
        break;
      case Kind::Incremental:
        event.ORIGINDATE = today_ - Below(365);
        // The step is 2 to 91 days, counted from an origin within the past year.
        event.INCREMENT = 2 + Below(90);
        break;
      case Kind::Daily: break;
    }
  }

  static void SetMonthAndDay(Event& event, DayNumber date) {
    event.MONTH = runtime::MONTH(date);
    event.DAY = runtime::DAY(date);
  }

  DayNumber today_;
  // Left without a seed, the generator starts from the fixed default of the standard, which makes
  // the events repeatable.
  std::mt19937 random_;
};

}  // namespace

std::vector<Event> SampleEvents(int count, DayNumber today) {
  Sampler sampler(today);
  std::vector<Event> events;
  // `count` must not be negative, because as an unsigned size it would be far too large to
  // reserve.
  events.reserve(count);
  for (int index = 0; index < count; ++index) events.push_back(sampler.Sample(index));
  return events;
}

}  // namespace tools
