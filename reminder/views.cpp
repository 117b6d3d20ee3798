// The views of the events of all kinds together.
#include "reminder/views.h"

#include <utility>

#include "reminder/event_forms.h"
#include "reminder/locators.h"
#include "reminder/search_forms.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/table.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Colours;
using runtime::kColumns;
using runtime::kDate;
using runtime::kTime;
using runtime::Left;
using toolkit::Table;
using toolkit::TableRow;
using namespace runtime::literals;
using enum pc::Colour;

constexpr int kHeadingRow = 2;
// The box around this row starts one row higher and is three rows high.
constexpr int kLookupRow = 18;
constexpr Colours kPaper{White, Blue};
constexpr Colours kFrame{LightCyan, Blue};
constexpr Colours kLabel{Yellow, Blue};

struct Heading {
  int column;
  const char* text;
};

// What sets one view apart from another. The columns are those of the window, and the list's width
// must hold what the view's row function puts there.
struct Settings {
  const char* name;
  std::string title;
  runtime::KeyNumber key;
  int list_column;
  int width;
  std::vector<Heading> headings;
};

/// All but the rows and the locator.
Table View(App& app, const Settings& settings) {
  const std::string box = "┌─┐│ │└─┘"_cp;
  // The list fills rows 4 to 15, inside the box of rows 3 to 16. The functions keep a reference to
  // the app, which must outlive the table. The caller has yet to set the row function and the
  // locator.
  Table view{
      .name = settings.name,
      .uses = app.UsesEvents(),
      .key = settings.key,
      .window = {.at = Position{2, 1},
                 .rows = 20,
                 .colours = kPaper,
                 .help_topic = "EVENTS",
                 .boxes = {ToolkitFrame(app, {1, 1, 20, kColumns}, kFrame),
                           {{3, 2, 14, 78}, box, kFrame},
                           {{kLookupRow - 1, 2, 3, 78}, box, kFrame},
                           {{kLookupRow, 3, 1, 76}, " ", kPaper}},
                 .labels = {{{1, 7}, " " + settings.title + " ", kPaper}}},
      .list = {.area = {4, settings.list_column, 12, settings.width}, .colours = kPaper},
      .insert = Table::Insert::Nothing,
      .deletes = false,
      .update = [&app] { UpdateEvent(app); },
      .query = toolkit::TableQuery{[&app](toolkit::QueryMode mode) { return QBE_FORM(app, mode); },
                                   [&app] { return MeetsQuery(app); }}};
  // The headings join the title in the window's labels, so they are drawn with the window and do
  // not scroll with the list.
  for (const auto& [column, text] : settings.headings) {
    view.window.labels.push_back({{kHeadingRow, column}, text, kLabel});
  }
  return view;
}

// The label ends in column 20, which leaves one blank before the locator at 22. A longer label
// would need the locator moved.
void LookUpText(Table& view, Event& eve) {
  view.window.labels.push_back({{kLookupRow, 8}, "Lookup Event:", kLabel});
  view.locator = TextLocator(eve, {kLookupRow, 22});
}

/// The text and the kind stand as much further right as the list is wider.
Table ViewByDate(App& app, const char* name, std::string title, int wider) {
  // The headings stay where they are whatever the width. With 1 for the extra width the text
  // starts at column 22, right under its heading, and with 0 one column before it.
  Table view = View(app, {name,
                          std::move(title),
                          K_DATE,
                          5,
                          70 + wider,
                          {{7, "Date"}, {15, "Time"}, {22, "Event"}, {67, "Frequency"}}});
  // The function outlives this call, so it takes a copy of the extra width but a reference to the
  // event, whose fields it reads anew for each row.
  view.list.row = [&eve = app.eve, wider] {
    return TableRow{{{6, Format(kDate, eve.EVENTDATE)},
                     {15, Format(kTime, eve.TIME)},
                     {21 + wider, Left(eve.EVENT, 44)},
                     {66 + wider, eve.FREQUENCY}}};
  };
  return view;
}

}  // namespace

void EVENTS(App& app) {
  Table view = View(app, {"EVENTS",
                          "View All Events",
                          EVENT_KEY,
                          4,
                          71,
                          {{5, "Event"}, {51, "Frequency"}, {63, "Date"}, {69, "Time"}}});
  // The text is cut to 45 characters, columns 5 to 49, so that it cannot run into the frequency at
  // 51.
  view.list.row = [&eve = app.eve] {
    return TableRow{{{5, Left(eve.EVENT, 45)},
                     {51, eve.FREQUENCY},
                     {60, Format(kDate, eve.EVENTDATE)},
                     {69, Format(kTime, eve.TIME)}}};
  };
  LookUpText(view, app.eve);
  TorvoTable(app, view);
}

void CHRONTBL(App& app) {
  Table view = ViewByDate(app, "CHRONTBL", "View All Events by Date", 0);
  view.window.labels.push_back({{kLookupRow, 27}, "Lookup Event Date:", kLabel});
  // The label takes up columns 27 to 44, so the locator starts after one blank.
  view.locator = DateLocator(app, {kLookupRow, 46});
  TorvoTable(app, view);
}

void FILTABLE(App& app) {
  // This is the field in the event's buffer, not a copy. Setting it primes the key, and reading it
  // gives the date of the current record.
  runtime::DayNumber& date = app.eve.EVENTDATE;
  const toolkit::Memory& mem = app.mem;
  Table view = ViewByDate(app, "FILTABLE", "View All Events by Selected Range", 1);
  // The range is asked for on entry, after the functions below have been made. They read the two
  // dates through a reference when they are called, so they see what was entered.
  view.on_entry = [&app] { RANGEFRM(app); };
  // Both ends belong to the range: with 100 as low and high date, day 100 alone is listed. If the
  // low date is the later one, no record fits.
  view.range = {.prime_low = [&] { date = mem.lowdate; },
                .prime_high = [&] { date = mem.highdate; },
                .contains = [&] { return date >= mem.lowdate && date <= mem.highdate; }};
  LookUpText(view, app.eve);
  TorvoTable(app, view);
}

}  // namespace reminder
