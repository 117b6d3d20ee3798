// What a table shows.
#include "reminder/toolkit/table_screen.h"

#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/scroll_bar.h"

namespace toolkit {
namespace {

using Legends = std::vector<std::string>;

constexpr Colours kScrollBar{Colour::White, Colour::Blue};

Legends LeftButtons(const Table& table, Action action) {
  Legends legends;
  if (table.insert != Table::Insert::Nothing) legends.emplace_back("Add");
  legends.emplace_back("Edit");
  if (table.deletes) legends.emplace_back("Del");
  if (table.refreshkey) legends.emplace_back("~Refresh");
  // Enter picks the record only in a lookup; otherwise it opens the record for change.
  if (action == Action::Lookup) legends.emplace_back("Select");
  if (table.query) legends.emplace_back("QBE");
  return legends;
}

Colours Swapped(Colours colours) {
  constexpr int kWithoutIntensity = 7;
  // A background has no intensity bit, so a bright foreground falls back to its dark partner:
  // number 14 becomes 6.
  return {colours.background, pc::ColourOf(pc::Number(colours.foreground) & kWithoutIntensity)};
}

}  // namespace

TableScreen::TableScreen(Toolkit& kit, const Table& table) : kit_(kit), table_(table) {
  if (table.button_bar) {
    buttons_.emplace(kit, LeftButtons(table, kit.zuv.action), Legends{"Done", "Help"});
  }
  window_.emplace(kit, table.window);
  kit.screen.HideCursor();

  const TableList& list = table.list;
  // The window must be open by now, since it turns the list's place within it into one on the
  // screen. `list_` is in screen coordinates from here on.
  list_ = runtime::AreaAt(window_->At({list.area.row, list.area.column}), list.area.columns,
                          list.area.rows);
  if (list.marks != TableList::Marks::Right) AddMarks(list_.column - 1);
  if (list.marks != TableList::Marks::Left) AddMarks(list_.column + list_.columns);
  if (HasScrollBar()) DRAWBAR(kit, ScrollBarTop(), list_.rows, kScrollBar, "▲▒♦▒▼"_cp);
}

void TableScreen::AddMarks(int column) {
  const Position top{list_.row, column};
  const Position bottom{list_.row + list_.rows - 1, column};
  // The character under each mark is read once, before `ShowList` first draws an arrow there. Read
  // later, it could be the arrow itself.
  marks_.push_back({top, Direction::Backward, kit_.screen.CharacterAt(top)});
  marks_.push_back({bottom, Direction::Forward, kit_.screen.CharacterAt(bottom)});
}

void TableScreen::ShowList(const TablePage& page) {
  // Blanking the whole list wipes the old highlight bar and the rows that a short page leaves
  // unused.
  kit_.screen.Blank(list_, table_.list.colours);
  int row = 0;
  for (const TablePage::Entry& entry : page.entries()) {
    ShowRow(row++, entry.row, table_.list.colours);
  }
  for (const auto& [at, direction, covered] : marks_) {
    const std::string arrow = direction == Direction::Forward ? "↓"_cp : "↑"_cp;
    // Where nothing more follows, the covered character is put back, which removes an earlier
    // arrow.
    kit_.screen.Show(at, page.HasMore(direction) ? arrow : std::string(1, covered));
  }
}

void TableScreen::ShowHighlighted(const TablePage& page) {
  // The page must not be empty, or `at` throws. The row is copied because its ink may be dropped
  // below, while the page's entry has to keep it.
  TableRow row = page.entries().at(page.row()).row;
  // A monochrome screen has a lit background under dark text only: any other ink hides the bar.
  if (kit_.zuv.mono) row.ink.reset();
  ShowRow(page.row(), row, Swapped(table_.list.colours));
  // The fields read the record buffer, so the caller must have restored the highlighted record to
  // it.
  window_->fields().Display();
}

void TableScreen::ShowRow(int row, const TableRow& shown, Colours colours) {
  colours.foreground = shown.ink.value_or(colours.foreground);
  kit_.screen.Blank({list_.row + row, list_.column, 1, list_.columns}, colours);
  for (const auto& [column, text] : shown.cells) {
    // Cells count their columns from the window's edge and not from the list's, so only the row
    // takes the list's offset.
    kit_.screen.Show(window_->At({table_.list.area.row + row, column}), text);
  }
}

void TableScreen::ShowLocator(std::string_view typed) {
  if (!table_.locator) return;
  const Position at = window_->At(table_.locator->at);
  kit_.screen.Show(at, runtime::Left(typed, table_.locator->width));
  // Once the text fills the field, the cursor stands one column to the right of it.
  kit_.screen.ShowCursor({at.row, at.column + static_cast<int>(typed.size())});
}

std::optional<int> TableScreen::PressedRow() {
  if (!FFBTNPRSIN(kit_, list_, Button::Left)) return std::nullopt;
  // With the list starting on screen row 8, a press on row 10 gives 2. On a short page the result
  // can lie beyond the last entry, which the caller has to check.
  return FLBTNPRSROW(kit_, Button::Left) - list_.row;
}

bool TableScreen::PollScrollBar() {
  // The top and height must match those given to `DRAWBAR`, or presses would be matched to the
  // wrong glyphs.
  return HasScrollBar() && POLLBAR(kit_, ScrollBarTop(), list_.rows, Button::Left);
}

}  // namespace toolkit
