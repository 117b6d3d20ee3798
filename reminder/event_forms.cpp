// The update forms, one for each kind of event.
#include "reminder/event_forms.h"

#include <utility>

#include "reminder/toolkit/date_picker.h"
#include "reminder/toolkit/form.h"
#include "reminder/toolkit/pick_list.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Characters;
using runtime::Colours;
using runtime::Digits;
using runtime::kDate;
using namespace runtime::literals;
using enum pc::Colour;

// Builds the entry form for each kind of event on the one record buffer. Each procedure makes an
// `EventForm`, adds its fields in order, hangs code on those that must fill in others, and ends
// with `Run`, which hands the form to `TorvoForm`; `UpdateEvent` picks the procedure by kind. Some
// lambdas capture `this` or locals by reference, so the `EventForm` must neither move nor be
// destroyed before `Run` returns.
constexpr int kBottomRow = 21;
constexpr Colours kPaper{Black, LightGrey};
constexpr Colours kLitEdge{White, LightGrey};
constexpr Colours kLabel{Yellow, LightGrey};

/// A label's place, and the column of the field to its right.
struct Place {
  int row;
  int label_column;
  int column;
};

/// What the seven forms share, and the fields from which each is put together, in their order.
class EventForm {
 public:
  EventForm(App& app, std::string name, int rows, std::string help_topic)
      : form{.name = std::move(name),
             .uses = app.UsesEvents(),
             .window =
                 {.at = Position{kBottomRow - rows + 1, 1},
                  .rows = rows,
                  .colours = kPaper,
                  .help_topic = std::move(help_topic),
                  .boxes = {{{1, 1, rows, runtime::kColumns}, "┌─┐│\0│└─┘"_cp, kLitEdge, kPaper}}},
             .message_at = Position{2, 27},
             .button_bar = true},
        app_(app),
        eve_(app.eve) {}

  toolkit::FormField& Entry(const std::string& label, Place place, runtime::Picture picture,
                            runtime::Variable variable, const std::string& help) {
    form.window.labels.push_back({{place.row, place.label_column}, label, kLabel});
    form.fields.push_back({.field = {.at = {place.row, place.column},
                                     .picture = picture,
                                     .variable = variable,
                                     .colours = kPaper},
                           .help = help});
    return form.fields.back();
  }

  void Text(Place place) {
    Entry("Event:", place, Characters(50), eve_.EVENT.chars(), "EVE:EVENT");
  }

  void Time(Place place) { Entry("Time:", place, runtime::kTime, &eve_.TIME, "EVE:time"); }

  void Warning(Place place, const std::string& label = "Number of Days Warning:") {
    Entry(label, place, Digits(2), &eve_.W, "EVE:W");
  }

  void Nag(const std::string& label, Place place, int items_column) {
    runtime::Field& field = Entry(label, place, Characters(1), eve_.NAG.chars(), "EVE:nag").field;
    field.kind = runtime::Field::Kind::Option;
    field.items = {{{place.row, items_column}, "N"}, {{place.row, items_column + 2}, "Y"}};
  }

  // Takes three rows from `place.row` on, `place` being a copy: from row 5 they are 5, 6 and 7,
  // just inside the bottom edge of an 8-row form.
  void Notes(Place place) {
    int line = 0;
    for (runtime::Text<60>* notes : {&eve_.NOTES1, &eve_.NOTES2, &eve_.NOTES3}) {
      const std::string label = ++line == 1 ? "Notes:" : "";
      Entry(label, place, Characters(60), notes->chars(), "EVE:NOTES" + std::to_string(line));
      ++place.row;
    }
  }

  // The review compares `DAYNO` and not the name, so the number is derived both after the list is
  // shown and before the write. This fills `form.before_write`, which a later assignment would
  // replace, check and all.
  void Weekday(Place place) {
    Entry("Event day:", place, Characters(9), eve_.DAYOFWEEK.chars(), "EVE:DAYOFWEEK").code =
        [this] {
          POPLISTS(app_,
                   {"Monday|Tuesday|Wednesday|T~Hursday|Friday|Saturday|S~Unday", "Day of Week"},
                   eve_.DAYOFWEEK.chars());
          DeriveDayNumber();
        };
    // The size is read here, while the weekday is the newest field; read at the write, it would
    // count later fields too.
    form.before_write = [this, field = static_cast<int>(form.fields.size()) + 1] {
      if (DeriveDayNumber() || runtime::Trim(eve_.DAYOFWEEK).empty()) return;
      // Saved as it is, a "Fri" would fall due on another day.
      app_.Beep();
      app_.fields().Select(field);
      app_.zuv.reaccept = true;
    };
  }

  void Run() { TorvoForm(app_, form); }

  toolkit::Form form;

 private:
  /// False if the name is no weekday's.
  bool DeriveDayNumber() {
    // Whole names only, in either case: "friday" gives 5, while "Fri" matches nothing and leaves
    // `DAYNO` unchanged.
    for (int weekday = 0; weekday < runtime::kDaysPerWeek; ++weekday) {
      if (runtime::EqualIgnoringCase(runtime::Trim(eve_.DAYOFWEEK),
                                     runtime::WeekdayName(weekday))) {
        eve_.DAYNO = weekday;
        return true;
      }
    }
    return false;
  }

  App& app_;
  Event& eve_;
};

void TakeMonthAndDay(Event& eve, runtime::DayNumber date) {
  eve.MONTH = runtime::MONTH(date);
  eve.DAY = runtime::DAY(date);
}

}  // namespace

void UPDONCE(App& app) {
  Event& eve = app.eve;
  EventForm once(app, "UPDONCE", 8, "UPD_ONE");
  once.Text({3, 9, 16});
  once.Entry("Event Date  :", {4, 6, 19}, kDate, &eve.EVENTDATE, "EVE:EVENTDATE").code = [&] {
    POPDATE(app, eve.EVENTDATE);
    // A past date earns a beep but is still kept.
    if (eve.EVENTDATE < app.Today()) app.Beep();
    TakeMonthAndDay(eve, eve.EVENTDATE);
  };
  once.Time({4, 29, 34});
  once.Warning({4, 40, 64});
  once.Nag("Nag? :", {4, 67, 73}, 76);
  once.Notes({5, 9, 16});
  // Taken again at the write, so that month and day agree with the date as it then stands, even if
  // it changed after the field's code ran.
  once.form.before_write = [&] { TakeMonthAndDay(eve, eve.EVENTDATE); };
  once.Run();
}

void UPDANNL(App& app) {
  Event& eve = app.eve;
  EventForm annual(app, "UPDANNL", 8, "UPD_ANN");
  annual.Text({3, 6, 13});
  annual.Entry("Original Date:", {4, 2, 17}, kDate, &eve.ORIGINDATE, "EVE:ORIGINDATE");
  annual.Time({4, 26, 32});
  annual.Warning({4, 38, 62});
  annual.Nag("Nag?:", {4, 67, 73}, 76);
  annual.Notes({5, 6, 13});
  // The event's date becomes this year's anniversary, even if already past: an origin of 15 March
  // gives 15 March of the year of `Today`.
  annual.form.after_accept = [&] {
    TakeMonthAndDay(eve, eve.ORIGINDATE);
    eve.EVENTDATE = runtime::DATE(eve.MONTH, eve.DAY, runtime::YEAR(app.Today()));
  };
  annual.Run();
}

// Only the day is asked for; the review's monthly rule works out the date and, when the event
// falls due, the month.
void UPDMONTH(App& app) {
  EventForm monthly(app, "UPDMONTH", 8, "UPD_MON");
  monthly.form.message_at = Position{2, 28};
  monthly.Text({3, 5, 12});
  monthly.Entry("Event day of Month:", {4, 2, 22}, Digits(2, 1, 31), &app.eve.DAY, "EVE:DAY");
  monthly.Time({4, 26, 32});
  monthly.Warning({4, 40, 64});
  monthly.Nag("Nag?:", {4, 68, 74}, 77);
  monthly.Notes({5, 5, 12});
  monthly.Run();
}

// No warning is asked for, because the weekly rule compares `DAYNO` and does not read `W`.
void UPDWEEK(App& app) {
  EventForm weekly(app, "UPDWEEK", 8, "UPD_WEK");
  weekly.Text({3, 7, 14});
  weekly.Weekday({4, 7, 18});
  weekly.Time({4, 29, 35});
  weekly.Nag("Nag?:", {4, 51, 57}, 60);
  weekly.Notes({5, 7, 14});
  weekly.Run();
}

void UPDDAILY(App& app) {
  EventForm daily(app, "UPDDAILY", 7, "DAILY");
  daily.Text({3, 6, 13});
  daily.Time({3, 64, 70});
  daily.Notes({4, 8, 15});
  daily.Run();
}

void UPD_INC(App& app) {
  Event& eve = app.eve;
  EventForm series(app, "UPD_INC", 9, "UPD_INC");
  series.Text({3, 5, 12});
  // The review counts from this date in steps of `INCREMENT`: 23 days on, with an increment of 10,
  // the wait is (10 - 3) % 10 = 7 days, so a warning of 7 or more makes it due.
  series.Entry("Date for increment to begin:", {4, 5, 34}, kDate, &eve.ORIGINDATE,
               "EVE:ORIGINDATE");
  series.Time({4, 45, 51});
  series.Entry("Increment (Number of Days):", {5, 3, 31}, Digits(4), &eve.INCREMENT,
               "EVE:increment");
  series.Warning({5, 38, 62});
  series.Nag("Nag?", {5, 67, 73}, 75);
  series.Notes({6, 5, 12});
  series.Run();
}

void UPDSUB(App& app) {
  Event& eve = app.eve;
  EventForm sub(app, "UPDSUB", 9, "UPD_SUB");
  sub.Text({3, 7, 14});
  sub.Weekday({4, 7, 18});
  sub.Time({4, 29, 35});
  // `DAY` holds a week here. For week 3 on a Tuesday, in a month that opens on a Friday, the first
  // Tuesday is (2 - 5 + 7) % 7 = 4 days after the 1st, and two weeks more give the 19th.
  sub.Entry("Week of month Event is to happen:", {4, 43, 77}, Digits(2, 1, 5), &eve.DAY, "EVE:DAY")
      .code = [&] { POPLISTH(app, {"1st|2nd|3rd|4th|5th", "Pick Week of Month"}, eve.DAY); };
  sub.Warning({5, 7, 31}, "Number of days warning:");
  sub.Nag("Nag?:", {5, 37, 43}, 46);
  sub.Notes({6, 7, 14});
  sub.Run();
}

// Goes by the argument alone. No form sets `FREQUENCY`, so it must already hold the kind's literal
// when the event is written.
void UpdateEvent(App& app, Kind kind) {
  switch (kind) {
    case Kind::OneTime: return UPDONCE(app);
    case Kind::Annual: return UPDANNL(app);
    case Kind::Monthly: return UPDMONTH(app);
    case Kind::Weekly: return UPDWEEK(app);
    case Kind::Daily: return UPDDAILY(app);
    case Kind::SubWeekly: return UPDSUB(app);
    case Kind::Incremental: return UPD_INC(app);
  }
}

void UpdateEvent(App& app) {
  if (const std::optional<Kind> kind = app.eve.kind()) UpdateEvent(app, *kind);
}

}  // namespace reminder
