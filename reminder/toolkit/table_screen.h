// What a table shows: its window, button bar, list, highlight bar, more marks and lookup field.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/table_page.h"

namespace toolkit {

/// Open for as long as it lives. The list is always drawn whole from the page, so the two cannot
/// differ; the user sees a screen only when the program waits.
class TableScreen {
 public:
  TableScreen(Toolkit& kit, const Table& table);

  /// The entries and the more marks, without the bar.
  void ShowList(const TablePage& page);
  /// The bar, and the window's display fields from the record buffer.
  void ShowHighlighted(const TablePage& page);
  /// With the cursor after it.
  void ShowLocator(std::string_view typed);

  /// The row of the list, from 0, under the last press of the left button.
  std::optional<int> PressedRow();
  /// Whether that press was on the scroll bar: then it has become the key code.
  bool PollScrollBar();

 private:
  struct Mark {
    Position at;
    Direction direction;
    char covered;
  };

  void AddMarks(int column);
  void ShowRow(int row, const TableRow& shown, Colours colours);
  bool HasScrollBar() const { return table_.list.scroll_bar && kit_.zuv.mouse; }
  Position ScrollBarTop() const { return {list_.row, list_.column + list_.columns}; }

  Toolkit& kit_;
  const Table& table_;
  std::optional<ButtonBar> buttons_;
  std::optional<Window> window_;
  Area list_;  ///< On the screen.
  std::vector<Mark> marks_;
};

}  // namespace toolkit
