// The reminder engine: which events are due on a given day.
#include "reminder/engine.h"

#include <algorithm>

namespace reminder {
namespace {

using runtime::DATE;
using runtime::DayNumber;
using runtime::kDaysPerWeek;
using runtime::kMonthsPerYear;

/// How long after its date an event goes on nagging.
constexpr int kNagDays = 14;
constexpr int kWeeksPerMonth = 5;

/// The rules of the seven kinds against one reference day. Each gives the event as it is to be.
class Review {
 public:
  explicit Review(DayNumber reference)
      : reference_(reference),
        day_(runtime::DAY(reference)),
        month_(runtime::MONTH(reference)),
        year_(runtime::YEAR(reference)) {}

  std::optional<Event> operator()(const Event& event) const {
    const Event reviewed = ByKind(event);
    return reviewed == event ? std::nullopt : std::optional(reviewed);
  }

 private:
  Event ByKind(const Event& event) const {
    const std::optional<Kind> kind = event.kind();
    if (!kind) return event;
    switch (*kind) {
      case Kind::OneTime: return ByOwnDate(event);
      case Kind::Annual: return Annual(event);
      case Kind::Monthly: return Monthly(event);
      case Kind::Weekly: return Weekly(event);
      case Kind::Daily: return Daily(event);
      case Kind::SubWeekly: return SubWeekly(event);
      case Kind::Incremental: return Incremental(event);
    }
    return event;
  }

  Event ByOwnDate(Event event) const {
    if (event.EVENTDATE < reference_) return NotDue(event, event.EVENTDATE);
    if (WarnsOf(event, event.EVENTDATE)) return Due(event, event.EVENTDATE);
    // The review of a later day may have left its mark.
    if (event.SHOW == kDue && !Nags(event)) event.SHOW = kQuiet;
    return event;
  }

  Event Annual(const Event& event) const {
    if (month_ == kMonthsPerYear) {
      const DayNumber next = DATE(event.MONTH, event.DAY, year_ + 1);
      if (WarnsOf(event, next)) return Due(event, next);
    }
    const DayNumber date = DATE(event.MONTH, event.DAY, year_);
    return date >= reference_ && WarnsOf(event, date) ? Due(event, date) : NotDue(event, date);
  }

  /// A day that a month lacks lies early in the next one, where it is the current occurrence until
  /// it has passed.
  Event Monthly(Event event) const {
    const DayNumber this_months = DATE(month_, event.DAY, year_);
    int month = month_;
    if (month_ > 1 && DATE(month_ - 1, event.DAY, year_) >= reference_) {
      --month;
    } else if (this_months < reference_) {
      ++month;
    }
    const DayNumber coming = DATE(month, event.DAY, year_);
    if (!WarnsOf(event, coming)) return NotDue(event, std::min(this_months, coming));
    // An acknowledgement that still holds keeps the month that it was given for.
    Event due = Due(event, coming);
    if (due.SHOW == kDue) due.MONTH = month > kMonthsPerYear ? 1 : month;
    return due;
  }

  Event Weekly(const Event& event) const {
    const bool is_its_day = runtime::Weekday(reference_) == event.DAYNO;
    return is_its_day ? Due(event, reference_) : NotDue(event, reference_);
  }

  /// Every pass makes the reference day the event's date, so an acknowledgement holds for the day
  /// that was reviewed and for no other: the same day of another month is another occurrence.
  Event Daily(Event event) const {
    if (event.SHOW == kAcknowledged && event.EVENTDATE == reference_) return event;
    event.SHOW = kDue;
    event.DAY = day_;
    event.MONTH = month_;
    event.EVENTDATE = reference_;
    return event;
  }

  /// A fifth week that a month lacks lies early in the next one, where it is the current occurrence
  /// until it has passed. An acknowledgement holds only for the occurrence that it was given for,
  /// which is the date that the event still has; once that has passed, the next one warns.
  Event SubWeekly(Event event) const {
    if (event.SHOW == kAcknowledged && event.EVENTDATE < reference_) {
      event = NotDue(event, event.EVENTDATE);
    }
    const DayNumber last_months = OccurrenceIn(FirstOfMonth(-1), event);
    event.EVENTDATE = OccurrenceIn(FirstOfMonth(0), event);
    if (last_months >= reference_) {
      event.EVENTDATE = last_months;
    } else if (event.EVENTDATE < reference_) {
      const DayNumber next = OccurrenceIn(FirstOfMonth(1), event);
      if (WarnsOf(event, next)) event.EVENTDATE = next;
    }
    return ByOwnDate(event);
  }

  /// The 1st of the month before the reference day's, of that month, or of the next.
  DayNumber FirstOfMonth(int offset) const {
    if (month_ + offset < 1) return DATE(kMonthsPerYear, 1, year_ - 1);
    return DATE(month_ + offset, 1, year_);
  }

  DayNumber OccurrenceIn(DayNumber first, const Event& event) const {
    if (event.DAY < 1 || event.DAY > kWeeksPerMonth) return event.EVENTDATE;
    const int wait = (event.DAYNO - runtime::Weekday(first) + kDaysPerWeek) % kDaysPerWeek;
    return first + wait + kDaysPerWeek * (event.DAY - 1);
  }

  Event Incremental(const Event& event) const {
    const DayNumber origin = event.ORIGINDATE;
    if (reference_ < origin) {
      return WarnsOf(event, origin) ? Due(event, origin) : NotDue(event, origin);
    }
    const int period = event.INCREMENT;
    const int wait = period > 0 ? (period - (reference_ - origin) % period) % period : 0;
    return wait <= event.W ? Due(event, reference_ + wait) : NotDue(event, event.EVENTDATE);
  }

  static bool Nags(const Event& event) { return event.NAG == "Y"; }

  /// Whether the warning of that occurrence has begun.
  bool WarnsOf(const Event& event, DayNumber date) const { return date <= reference_ + event.W; }

  /// An acknowledged event stays just as it is until the occurrence that was acknowledged, the date
  /// that it still has, has passed: a pass may come only once the next one warns.
  Event Due(Event event, DayNumber date) const {
    if (event.SHOW == kAcknowledged) {
      if (event.EVENTDATE >= reference_) return event;
      event = NotDue(event, event.EVENTDATE);
    }
    event.SHOW = kDue;
    event.EVENTDATE = date;
    return event;
  }

  Event NotDue(Event event, DayNumber date) const {
    event.EVENTDATE = date;
    if (!Nags(event)) {
      event.SHOW = kQuiet;
    } else if (event.SHOW == kAcknowledged) {
      event.SHOW = kQuiet;
      event.NAGDATE = date;
      event.NAGFLAG = 1;
    } else if (event.NAGFLAG == 1) {
      if (reference_ < date) event.SHOW = kQuiet;
    } else if (event.NAGFLAG == 0) {
      event.SHOW = reference_ > date + kNagDays ? kQuiet : kDue;
    }
    return event;
  }

  DayNumber reference_;
  int day_;
  int month_;
  int year_;
};

}  // namespace

std::optional<Event> Reviewed(const Event& event, DayNumber reference) {
  return Review(reference)(event);
}

runtime::Error ReviewAll(EventFile& file, DayNumber reference) {
  return file.Stream(Review(reference));
}

}  // namespace reminder
