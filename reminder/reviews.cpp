// The reviews of the events that are due.
#include "reminder/reviews.h"

#include <fmt/core.h>

#include <utility>

#include "reminder/event_forms.h"
#include "reminder/setshow.h"
#include "reminder/title.h"
#include "reminder/toolkit/fatal_error.h"
#include "reminder/toolkit/form.h"
#include "reminder/toolkit/table.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Colours;
using runtime::DayNumber;
using runtime::Error;
using runtime::kColumns;
using toolkit::Action;
using toolkit::Table;
using namespace runtime::literals;
using enum pc::Colour;

// Shows the events marked as due in a table, for today or for another reference date, and lets the
// user act on them. Both reviews share one table definition and add their own title and rows. The
// engine marks the due events on entry and again after a change, and the table lists just the
// records with that mark. An acknowledged event takes another mark and so drops out of the range.
constexpr const char* kTitle = "Tocsinkeeper!!  Chronosentry";
constexpr Colours kList{White, Black};
constexpr Colours kHeading{Yellow, Black};
// For columns 9 to 57 of row 5, where the engine's pass writes its waiting sign from column 33.
constexpr Colours kPleaseWait{LightGreen, Black, true};

/// Whether `MONTH` and `DAY` name the occurrence. A monthly event that only nags has no month yet,
/// or that of an earlier occurrence.
bool KeepsMonthAndDay(const Event& event) {
  if (event.kind() == Kind::Monthly) {
    // MONTH 2 and DAY 5 with an EVENTDATE of 5 March give 5 February, so the answer is no and
    // DateText takes the date from EVENTDATE.
    return runtime::DATE(event.MONTH, event.DAY, runtime::YEAR(event.EVENTDATE)) == event.EVENTDATE;
  }
  // A sub-weekly event has a week number in DAY, so its date has to come from EVENTDATE.
  return event.kind() != Kind::SubWeekly && event.kind() != Kind::Incremental;
}

std::string DateText(const Event& event) {
  // Tested first, because a weekly event would pass the next test too but is shown by the name of
  // its day.
  if (event.kind() == Kind::Weekly) return event.DAYOFWEEK.Clipped();
  if (KeepsMonthAndDay(event)) return " " + MonthAndDay(event);
  return fmt::format(" {}/{}", runtime::MONTH(event.EVENTDATE), runtime::DAY(event.EVENTDATE));
}

toolkit::TableRow Row(const Event& event, DayNumber reference) {
  // With reference day 100, an event of day 100 gets the star, one of day 99 gets red ink and one
  // of day 101 neither.
  return {.cells = {{2, event.EVENTDATE == reference ? "*" : " "},
                    {4, event.EVENT},
                    {56, DateText(event)},
                    {70, event.FREQUENCY}},
          .ink = event.EVENTDATE < reference ? std::optional(LightRed) : std::nullopt};
}

runtime::WindowLayout Window(std::vector<runtime::Label> title) {
  const auto line = [](int row) { return runtime::Box{{row, 1, 1, kColumns}, "─"_cp}; };
  runtime::WindowLayout window{
      .at = Position{1, 1},
      .rows = 21,
      .colours = Colours{LightBlue, Black},
      .help_topic = "REMNDR",
      .boxes = {{{1, 1, 1, kColumns}, " ", kList},
                line(2),
                {{3, 1, 1, 79}, " ", kHeading},
                line(4),
                {{5, 4, 1, 76}, " ", kHeading},
                {{5, 9, 1, 49}, " ", kPleaseWait},
                {{6, 1, 14, kColumns}, "┌─┐│ │└─┘"_cp},
                {{20, 2, 1, 72}, " ", kHeading},
                line(21)},
      .labels = {
          {{5, 4}, "Event"},
          {{5, 58}, "Date"},
          {{5, 70}, "Frequency"},
          {{20, 8}, "Use ↑,↓,[Pg Up],[Pg Dn], to point to Event. [ENTER] to view detail"_cp}}};
  window.labels.insert(window.labels.end(), title.begin(), title.end());
  return window;
}

/// The engine follows every form, written or not, and then the list is always read again.
void ChangeAndReview(App& app, void (*engine)(App&)) {
  // The form comes before the engine, so that the new values decide whether the event is still
  // due.
  if (app.zuv.action == Action::Change) UpdateEvent(app);
  engine(app);
  app.zuv.action = Action::None;
}

void DeleteAtOnce(App& app) {
  app.error = app.events.Delete();
  // Deleting the last event leaves a file without records, which is then built anew.
  if (app.error == Error::None && app.events.Records() == 0) app.error = app.events.Build();
  // A record that is already gone counts as deleted and raises no warning.
  if (app.error != Error::None && app.error != Error::RecordNotFound) {
    WARNFS(app, ErrorText(app.error));
  }
  app.zuv.action = Action::None;
}

/// All but the rows.
Table Review(App& app, std::string name, void (*engine)(App&), std::vector<runtime::Label> title) {
  // Serves for both ends of the range, as the same mark bounds it on either side.
  const auto prime = [&app] { app.eve.SHOW = kDue; };
  return {
      .name = std::move(name),
      .uses = app.UsesEvents(),
      .key = SHOW_KEY,
      .range = {prime, prime, [&app] { return runtime::EqualIgnoringCase(app.eve.SHOW, kDue); }},
      .window = Window(std::move(title)),
      .list = {.area = {7, 2, 12, 76}, .colours = kList},
      .insert = Table::Insert::Leaves,
      .follows_change = true,
      .on_entry = [&app, engine] { engine(app); },
      .update = [&app, engine] { ChangeAndReview(app, engine); },
      .commands = {{runtime::AltKey('Q'), [&app] { SETQ(app); }}}};
}

}  // namespace

void REMNDER(App& app) {
  Table review = Review(app, "REMNDER", SETSHOW, {{{3, 7}, kTitle}, {{3, 61}, kVersion}});
  review.refreshkey = true;
  review.list.row = [&app] { return Row(app.eve, app.Today()); };
  // A deletion skips both the form and the engine; the marks of the other events stay as they are.
  review.update = [&app] {
    app.zuv.action == Action::Delete ? DeleteAtOnce(app) : ChangeAndReview(app, SETSHOW);
  };
  TorvoTable(app, review);
}

void REMNDER2(App& app) {
  // The title is made once, so `mem.refdate` has to be set before the call; unlike SETSHOW,
  // SETSHOW2 leaves it as it is.
  Table review = Review(app, "REMNDER2", SETSHOW2,
                        {{{3, 2}, "Reminder for"},
                         {{3, 15}, Format(runtime::kDate, app.mem.refdate)},
                         {{3, 24}, kTitle},
                         {{3, 68}, kVersion}});
  review.button_bar = false;
  review.list.row = [&app] { return Row(app.eve, app.mem.refdate); };
  TorvoTable(app, review);
}

void SETQ(App& app) {
  // The window is a single cell in the bottom right corner. With no field to fill in, the form
  // goes on to its acceptance, which sets the mark before the record is written.
  TorvoForm(app, {.name = "setq",
                  .uses = app.UsesEvents(),
                  .window = {.at = Position{runtime::kRows, kColumns},
                             .rows = 1,
                             .columns = 1,
                             .labels = {{{1, 1}, kAcknowledged.Clipped()}}},
                  .before_accept = [&app] { app.eve.SHOW = kAcknowledged; }});
}

}  // namespace reminder
