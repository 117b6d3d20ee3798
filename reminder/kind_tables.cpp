// The tables of the events of one kind.
#include "reminder/kind_tables.h"

#include <utility>

#include "reminder/event_forms.h"
#include "reminder/locators.h"
#include "reminder/toolkit/table.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Characters;
using runtime::Colours;
using runtime::Digits;
using runtime::kColumns;
using runtime::kDate;
using runtime::Picture;
using runtime::Variable;
using namespace runtime::literals;
using enum pc::Colour;

// Shows the events of one kind as a list, with the details of one event below it. Each procedure
// makes a `KindTable` from its `Settings`, adds headings, columns and details, and calls `Run`,
// which hands the table to `TorvoTable`. Columns, details, locator and update form all work on the
// record buffer `app.eve`, so what is shown depends on the record it holds at that moment. The
// table's lambdas capture `this`, so a `KindTable` must stay where it was built until `Run`
// returns.
constexpr int kHeadingRow = 4;
constexpr int kListTop = 6;
constexpr int kNotesRow = 17;
constexpr Picture kText = Characters(50);
constexpr Colours kPaper{White, Blue};
constexpr Colours kFrame{LightCyan, Blue};
constexpr Colours kLabel{Yellow, Blue};

struct Settings {
  const char* name;
  Kind kind;
  const char* title;
  const char* help_topic;
  int rows;
  int width;
  int locator_column;
};

/// What the seven tables share, and the columns and details from which each is put together.
class KindTable {
 public:
  KindTable(App& app, const Settings& settings) : app_(app), eve_(app.eve) {
    const Kind kind = settings.kind;
    const auto prime = [this, kind] { eve_.FREQUENCY = Literal(kind); };
    // The list's height fixes what lies under it. With 6 rows the list fills rows 6 to 11, the
    // rule is on 12, the locator on 13, the frame's bottom on 14 and the event's text on 15.
    const Position locator{kListTop + settings.rows + 1, settings.locator_column};
    // `FREQ_KEY` sorts by kind and then by text, so the events of a kind lie together, and the
    // range test fails at the first event of another kind.
    table = {.name = settings.name,
             .uses = app.UsesEvents(),
             .key = FREQ_KEY,
             .range = {prime, prime,
                       [this, kind] {
                         return runtime::EqualIgnoringCase(eve_.FREQUENCY, Literal(kind));
                       }},
             .window = Window(settings, locator),
             .list = {.area = {kListTop, 2, settings.rows, settings.width},
                      .colours = kPaper,
                      .marks = toolkit::TableList::Marks::Left,
                      .scroll_bar = true,
                      .row = [this] { return Row(); }},
             .locator = TextLocator(eve_, locator),
             .update = [this, kind] { UpdateEvent(app_, kind); }};
    Heading(3, "Event");
    Column(3, kText, eve_.EVENT.chars());
    Detail({locator.row + 2, 3}, "Event:", kText, eve_.EVENT.chars());
    Detail({kNotesRow, 3}, "Notes:", Characters(60), eve_.NOTES1.chars());
    // With an empty label the field starts at 9 + 0 + 1 = 10, in line with the first note at 3 + 6
    // + 1.
    Detail({kNotesRow + 1, 9}, "", Characters(60), eve_.NOTES2.chars());
    Detail({kNotesRow + 2, 9}, "", Characters(60), eve_.NOTES3.chars());
  }

  void Heading(int column, std::string text) {
    table.window.labels.push_back({{kHeadingRow, column}, std::move(text), kLabel});
  }

  // Keeps the variable and not its value, which `Row` formats anew at each call.
  void Column(int column, Picture picture, Variable variable, std::string prefix = "") {
    columns_.push_back({column, std::move(prefix), picture, variable});
  }

  void WarningColumn() {
    Heading(67, "Days Warning");
    Column(71, Digits(2), &eve_.W);
  }

  /// The field stands one blank after its label.
  void Detail(Position at, const std::string& label, Picture picture, Variable variable) {
    table.window.labels.push_back({at, label, kLabel});
    at.column += static_cast<int>(label.size()) + 1;
    table.window.displays.push_back({at, picture, variable});
  }

  void Time(Position at) { Detail(at, "Time:", runtime::kTime, &eve_.TIME); }
  void Weekday(Position at) { Detail(at, "Event Day:", Characters(9), eve_.DAYOFWEEK.chars()); }
  void Nag(Position at) { Detail(at, "Nag?:", Characters(1), eve_.NAG.chars()); }

  /// The rest of the row of a kind that has a date.
  void TimeWarningAndNag() {
    Time({16, 29});
    Detail({16, 43}, "Number of Days Warning:", Digits(2), &eve_.W);
    Nag({16, 72});
  }

  void WarningAndNag(Position at) {
    Detail(at, "Number of days warning:", Digits(2), &eve_.W);
    // The warning's label takes 23 columns, a blank 1 and its field 2, so 29 leaves three blanks
    // before the next label.
    Nag({at.row, at.column + 29});
  }

  void Run() { TorvoTable(app_, table); }

  toolkit::Table table;

 private:
  struct ListColumn {
    int column;
    std::string prefix;
    Picture picture;
    Variable variable;
  };

  // The one-row boxes are rules across the frame, above and below the headings and above the
  // locator. "Locate Event:" and a blank take 14 columns, so a locator at column 16 has its label
  // at 2.
  static runtime::WindowLayout Window(const Settings& settings, Position locator) {
    const auto line = [](int row) {
      return runtime::Box{{row, 1, 1, kColumns}, "╠═╣╠═╣╠═╣"_cp, kFrame};
    };
    return {.at = Position{2, 1},
            .rows = 20,
            .colours = kPaper,
            .help_topic = settings.help_topic,
            .boxes = {{{1, 1, locator.row + 1, kColumns}, "╔═╗║\0║╚═╝"_cp, kFrame},
                      line(kHeadingRow - 1),
                      line(kHeadingRow + 1),
                      line(locator.row - 1)},
            .labels = {{{2, 2}, runtime::Centre(settings.title, kColumns - 2)},
                       {{locator.row, locator.column - 14}, "Locate Event:", kLabel}}};
  }

  // Reads the buffer as it is when called, so the row's record must be in `eve_` by then.
  toolkit::TableRow Row() const {
    toolkit::TableRow row;
    for (const auto& [column, prefix, picture, variable] : columns_) {
      row.cells.emplace_back(column, prefix + Format(picture, variable));
    }
    return row;
  }

  App& app_;
  Event& eve_;
  std::vector<ListColumn> columns_;
};

}  // namespace

void ONETIME(App& app) {
  KindTable once(app,
                 {"ONETIME", Kind::OneTime, "Update One-Time Events only", "ONETIME", 6, 72, 16});
  once.Heading(54, "Event Date");
  once.Column(55, kDate, &app.eve.EVENTDATE);
  once.WarningColumn();
  once.Detail({16, 3}, "Event Date :", kDate, &app.eve.EVENTDATE);
  once.TimeWarningAndNag();
  once.Run();
}

void ANNUAL(App& app) {
  KindTable annual(app, {"ANNUAL", Kind::Annual, "Update Annual Events only", "ANNUAL", 6, 72, 16});
  annual.Heading(54, "Event Date");
  annual.Column(56, Characters(2), &app.eve.MONTH);
  // The prefix joins the two columns into one date: the month at 56 and 57, the slash at 58, the
  // day at 59 and 60.
  annual.Column(58, Digits(2), &app.eve.DAY, "/");
  annual.WarningColumn();
  annual.Detail({16, 3}, "Original Date:", kDate, &app.eve.ORIGINDATE);
  annual.TimeWarningAndNag();
  annual.Run();
}

void MONTHLY(App& app) {
  KindTable monthly(app,
                    {"MONTHLY", Kind::Monthly, "Update Monthly Events only", "MONTHLY", 6, 72, 17});
  monthly.Heading(54, "Event Date");
  monthly.Column(58, Digits(2), &app.eve.DAY);
  monthly.WarningColumn();
  monthly.Detail({16, 3}, "Event Day of Month:", Digits(2), &app.eve.DAY);
  monthly.TimeWarningAndNag();
  monthly.Run();
}

void WEEKLY(App& app) {
  KindTable weekly(app, {"WEEKLY", Kind::Weekly, "Update Weekly Events only", "WEEKLY", 6, 65, 17});
  weekly.Heading(56, "Day of Week");
  weekly.Column(57, Characters(9), app.eve.DAYOFWEEK.chars());
  weekly.Weekday({16, 3});
  weekly.Time({16, 29});
  weekly.Nag({16, 43});
  weekly.Run();
}

void DAILY(App& app) {
  // With 7 list rows the event's text moves down to row 16, where it ends at column 59 and leaves
  // room for the time at 64.
  KindTable daily(app, {"DAILY", Kind::Daily, "Update Daily Events only", "DAILY", 7, 72, 17});
  daily.Heading(54, "Event Date");
  daily.Column(56, kDate, &app.eve.EVENTDATE);
  daily.WarningColumn();
  daily.Time({16, 64});
  daily.Run();
}

void SUBWEEK(App& app) {
  // A list of 5 rows puts the event's text on row 14 and frees 15 and 16 for the details.
  KindTable sub(
      app, {"SUBWEEK", Kind::SubWeekly, "Update Sub-weekly Events only", "SUBWEEK", 5, 72, 16});
  // Overrides the constructor's choice, and so must come before `Run`.
  sub.table.list.marks = toolkit::TableList::Marks::Both;
  sub.table.list.scroll_bar = false;
  sub.Heading(57, "Time");
  // The week, not a day of the month: "#3" stands for the third.
  sub.Column(54, Characters(2), &app.eve.DAY, "#");
  sub.Column(57, Characters(9), app.eve.DAYOFWEEK.chars());
  sub.WarningColumn();
  sub.Weekday({15, 3});
  sub.Time({15, 27});
  sub.Detail({15, 42}, "Week of month Event is to happen:", Digits(2), &app.eve.DAY);
  sub.WarningAndNag({16, 3});
  sub.Run();
}

void INCRMENT(App& app) {
  Event& eve = app.eve;
  KindTable series(
      app, {"INCRMENT", Kind::Incremental, "Update Incremental Events only", "INCRMNT", 5, 72, 17});
  series.Heading(53, "Inc.");
  series.Column(53, Digits(4), &eve.INCREMENT);
  series.Heading(59, "Orig.");
  series.Column(59, kDate, &eve.ORIGINDATE);
  series.WarningColumn();
  series.Detail({15, 3}, "Date for increment to begin:", kDate, &eve.ORIGINDATE);
  series.Time({15, 43});
  series.Detail({16, 3}, "Increment (Number of Days):", Digits(4), &eve.INCREMENT);
  // From column 43 the warning's field and the nag's label fall at 67 and 72, as in
  // `TimeWarningAndNag`.
  series.WarningAndNag({16, 43});
  series.Run();
}

}  // namespace reminder
