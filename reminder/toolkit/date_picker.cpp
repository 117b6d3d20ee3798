// The month grid and the date picker.
#include "reminder/toolkit/date_picker.h"

#include <algorithm>
#include <cstdlib>

#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::DATE;
using runtime::DAY;
using runtime::DayNumber;
using runtime::kDaysPerWeek;
using runtime::kMonthsPerYear;
using runtime::MONTH;
using runtime::YEAR;

// Shows one month as a grid of days and lets the user pick one by key or mouse. `MonthGrid::Run`
// loops over drawing, waiting for a key and moving `cursor_`, whose month decides what is drawn.
// Mouse presses are first translated into keys, so both take the same path through the loop.
// `PickDay` runs the grid, and `POPDATE` ties it to a date field.
constexpr int kGridRows = 10;
constexpr int kGridColumns = 32;
constexpr int kCellColumns = 4;
// Six weeks are enough: a month of 31 days that starts on a Saturday ends at index 6 + 30 = 36, in
// the sixth row.
constexpr Area kWeeks{4, 2, 6, kDaysPerWeek* kCellColumns};
constexpr Colours kGrid{Colour::White, Colour::Black};
constexpr Colours kTitle{Colour::LightCyan, Colour::Black};
constexpr Colours kCursor{Colour::Black, Colour::Cyan};

constexpr LegendKey kGridButtons[] = {
    {"MONTH +", Key::PgDn},    {"MO +", Key::PgDn},       {"MONTH -", Key::PgUp},
    {"MO -", Key::PgUp},       {"YEAR +", Key::CtrlPgDn}, {"YR +", Key::CtrlPgDn},
    {"YEAR -", Key::CtrlPgUp}, {"YR -", Key::CtrlPgUp},   {"CANCEL", Key::CtrlEsc},
    {"OK", Key::CtrlEnter},    {"HELP", Key::F1},
};

DayNumber FirstOfMonth(DayNumber day) { return day - DAY(day) + 1; }
// In December this asks for month 13 and relies on `DATE` to carry it into January of the next
// year.
DayNumber LastOfMonth(DayNumber day) { return DATE(MONTH(day) + 1, 1, YEAR(day)) - 1; }

/// Month by month, as far as the calendar reaches. Each shorter month lowers the day to its last.
DayNumber MonthsOn(DayNumber day, int months) {
  for (int step = 0; step < std::abs(months); ++step) {
    const DayNumber beyond = months > 0 ? LastOfMonth(day) + 1 : FirstOfMonth(day) - 1;
    if (!runtime::IsValidDay(beyond)) break;
    // From 31 January, two steps on in a common year give 28 February and then 28 March, not 31
    // March, because each step starts from the lowered day.
    day = std::min(FirstOfMonth(beyond) + DAY(day) - 1, LastOfMonth(beyond));
  }
  return day;
}

/// Where the key takes the cursor; this may lie beyond the calendar's ends.
DayNumber Moved(DayNumber cursor, Key key) {
  switch (key) {
    case Key::Right: return cursor + 1;
    case Key::Left: return cursor - 1;
    case Key::Down: return cursor + kDaysPerWeek;
    case Key::Up: return cursor - kDaysPerWeek;
    case Key::PgDn: return MonthsOn(cursor, 1);
    case Key::PgUp: return MonthsOn(cursor, -1);
    case Key::CtrlPgDn: return MonthsOn(cursor, kMonthsPerYear);
    case Key::CtrlPgUp: return MonthsOn(cursor, -kMonthsPerYear);
    case Key::Home: return FirstOfMonth(cursor);
    case Key::End: return LastOfMonth(cursor);
    // Other keys leave the cursor where it is, and the loop just draws again.
    default: return cursor;
  }
}

WindowLayout GridWindow(std::optional<Position> at) {
  const int shadow = at ? 1 : 0;
  WindowLayout layout{
      .at = at,
      .rows = kGridRows + shadow,
      .columns = kGridColumns + shadow,
      .labels = {
          {{3, 2}, " Sun Mon Tue Wed Thu Fri Sat  ", Colours{Colour::Blue, Colour::LightGrey}}}};
  // The shadow lies one row and one column further on and comes before the grid box, which then
  // covers all but its right and bottom edges.
  if (at) layout.boxes.push_back({{2, 2, kGridRows, kGridColumns}, "░"_cp, Colours{}});
  layout.boxes.push_back({{1, 1, kGridRows, kGridColumns}, "█▀██ ████"_cp, kGrid});
  return layout;
}

class MonthGrid {
 public:
  MonthGrid(Toolkit& kit, DayNumber start, std::optional<Position> at)
      : kit_(kit),
        bar_(kit, {"Cancel", "Month + │ Month -"_cp, "Year + │ Year -"_cp}, {"OK", "Help"}),
        window_(kit, GridWindow(at)),
        cursor_(std::clamp(start, runtime::kFirstDay, runtime::kLastDay)) {}

  std::optional<DayNumber> Run() {
    kit_.screen.HideCursor();
    if (kit_.zuv.mouse) POSMSEPTR(kit_, window_.At({2, 2}));
    while (true) {
      Draw();
      const Key key = NextKey();
      if (key == Key::Enter || key == Key::CtrlEnter) return cursor_;
      if (key == Key::Esc || key == Key::CtrlEsc) return std::nullopt;
      // A move off the calendar is ignored. A year's move near the end goes as many months as
      // there are.
      if (runtime::IsValidDay(Moved(cursor_, key))) cursor_ = Moved(cursor_, key);
    }
  }

 private:
  Area CellOf(DayNumber day) const {
    // Day 1 lands under its weekday, with Sunday as 0. If the month starts on a Wednesday, day 15
    // has index 3 + 15 - 1 = 17: third week, fourth column.
    const int index = runtime::Weekday(FirstOfMonth(day)) + DAY(day) - 1;
    return runtime::AreaAt(window_.At({kWeeks.row + index / kDaysPerWeek,
                                       kWeeks.column + index % kDaysPerWeek * kCellColumns}),
                           kCellColumns);
  }

  void Draw() {
    const std::string month = runtime::Upper(runtime::MonthName(MONTH(cursor_)).substr(0, 3));
    window_.Draw(Label{{2, 13}, month + " " + std::to_string(YEAR(cursor_)), kTitle});
    // Clears all six weeks first, since the month drawn before may have used cells that this one
    // leaves empty.
    window_.Draw(Box{kWeeks, " ", kGrid});
    for (DayNumber day = FirstOfMonth(cursor_); day <= LastOfMonth(cursor_); ++day) {
      const Area cell = CellOf(day);
      // Three digits and a blank fill the four columns of a cell.
      kit_.screen.Show({cell.row, cell.column}, Format(runtime::Digits(3), DAY(day)) + " ",
                       day == cursor_ ? kCursor : kGrid);
    }
  }

  /// A press counts as the key that it stands for.
  Key NextKey() {
    AskWithPointer(kit_);
    const bool clicked = kit_.zuv.pressed == Button::Left;
    if (clicked) FollowPress();
    // The topic must be set before `AFTENT`, which opens the help window when the HELP button has
    // set F1.
    if (kit_.key_code == Key::F1) kit_.help_topic = "PopDate";
    if (clicked) AFTENT(kit_);
    // Drops the press once it has been used, so that the next round does not follow it again.
    ForgetPress(kit_);
    return kit_.key_code;
  }

  void FollowPress() {
    // A press that hits neither a button nor a day ends up as no key.
    kit_.key_code = PressedButton(kit_, kGridButtons).value_or(Key::None);
    for (DayNumber day = FirstOfMonth(cursor_); day <= LastOfMonth(cursor_); ++day) {
      if (!FFBTNPRSIN(kit_, CellOf(day), Button::Left)) continue;
      // The new cursor is in the same month, so the loop's end and the cells stay the same. The
      // Enter set next makes `Run` return this day at once.
      cursor_ = day;
      kit_.key_code = Key::Enter;
    }
    // A button still held down delays the key by 180 ms, which slows down repeated steps.
    if (FFBTNDOWN(kit_, Button::Left)) kit_.machine.Delay(std::chrono::milliseconds(180));
  }

  Toolkit& kit_;
  // The order of these members matters: the bar is built before the window, as `ButtonBar`
  // requires, and closed after it.
  ButtonBar bar_;
  Window window_;
  DayNumber cursor_;
};

}  // namespace

std::optional<DayNumber> PickDay(Toolkit& kit, DayNumber start, std::optional<Position> at) {
  const std::optional<DayNumber> picked = MonthGrid(kit, start, at).Run();
  // Set after the grid has closed. The caller sees Enter or Esc whichever key, button or press
  // ended it.
  kit.key_code = picked ? Key::Enter : Key::Esc;
  return picked;
}

void POPDATE(Toolkit& kit, DayNumber& date) {
  const Key key = kit.key_code;
  if (key == Key::F5) {
    // An empty date becomes today before the grid opens, and stays today if the user leaves
    // without a pick.
    if (date == 0) date = kit.Today();
    date = PickDay(kit, date).value_or(date);
  } else if (key == Key::GrayPlus || key == Key::GrayMinus) {
    const DayNumber stepped = date + (key == Key::GrayPlus ? 1 : -1);
    // A step off either end of the calendar leaves the date alone, but the field is still selected
    // and shown again.
    if (runtime::IsValidDay(stepped)) date = stepped;
  } else {
    return;
  }
  kit.fields().SelectCurrent();
  kit.fields().Display();
}

}  // namespace toolkit
