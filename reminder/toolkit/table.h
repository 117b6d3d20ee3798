// The table template: a scrolling list of a file's records in the order of one key.
//
// A table knows its records only through the file's record buffer and the hooks below, each of
// which reads or fills that buffer.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reminder/toolkit/frame.h"
#include "reminder/toolkit/query.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// One line of the list.
struct TableRow {
  struct Cell {
    Cell(int starts_at, std::string_view shows) : column(starts_at), text(shows) {}

    int column;  ///< Within the window.
    std::string text;
  };

  std::vector<Cell> cells;
  /// In place of the list's foreground, and of the bar's.
  std::optional<Colour> ink;
};

struct TableList {
  enum class Marks { Left, Right, Both };

  Area area;  ///< Within the window: one row for each entry, as wide as the bar.
  Colours colours;
  Marks marks = Marks::Both;  ///< The sides on which arrows say that there is more.
  bool scroll_bar = false;    ///< To the right of the list, if there is a mouse.
  std::function<TableRow()> row;
};

/// The stretch of the key that is listed; by default all of it.
struct TableRange {
  /// Each stores a bound in the key's leading field.
  std::function<void()> prime_low = [] {};
  std::function<void()> prime_high = [] {};
  std::function<bool()> contains = [] { return true; };
};

/// Searching by typing.
struct TableLocator {
  Position at;  ///< Of the lookup field, within the window.
  int width = 0;
  /// Makes the highlighted record the key value that is sought. False if the text names none yet.
  std::function<bool(std::string_view typed)> store;
};

/// Filtering by example.
struct TableQuery {
  /// Lets the user enter the conditions. False if the form was given up.
  std::function<bool(QueryMode mode)> form;
  std::function<bool()> passes;
};

struct Table {
  /// What Ins does. An empty table does the same, except that one without insert waits for a key.
  enum class Insert { Adds, Leaves, Nothing };

  std::string name;
  UsedFile uses;
  runtime::KeyNumber key{};
  TableRange range;
  /// Its display fields show the highlighted record.
  WindowLayout window;
  TableList list;
  std::optional<TableLocator> locator;

  Insert insert = Insert::Adds;
  bool deletes = true;
  bool button_bar = true;
  bool refreshkey = false;
  /// The bar follows a changed record off the page too, as long as it stays in the range.
  bool follows_change = false;

  /// When the window is open, before the first page is read.
  std::function<void()> on_entry;
  /// Adds, changes or deletes the record as `zuv.action` says, and sets `None` if it has.
  std::function<void()> update;
  /// Further keys that change the highlighted record, each in place of `update`.
  std::map<Key, std::function<void()>> commands;
  std::optional<TableQuery> query;
};

/// Runs the table until the user leaves it.
///
/// Entered with `Action::Lookup`, Enter leaves with the highlighted record in the buffer and the
/// action `None`; any other way out leaves the action, and Esc as the key code.
void TorvoTable(Toolkit& kit, const Table& table);

}  // namespace toolkit
