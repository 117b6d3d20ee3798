// A table's query by example: its keys, its test of a record, and the sign that turns meanwhile.
#pragma once

#include <optional>

#include "reminder/toolkit/table.h"

namespace toolkit {

/// It starts switched off and without conditions. In a table without a query it does nothing.
class TableFilter {
 public:
  TableFilter(Toolkit& kit, const Table& table);

  /// Ctrl-Q switches it on or off, Ctrl-W wipes the conditions, Ctrl-U starts them from the record
  /// in the buffer and Ctrl-S shows them. True if the page must now be read again.
  bool TreatKey(Key key);

  /// Tests the record in the buffer, under the turning sign.
  bool Passes();
  /// Closes the sign, when the reading is over.
  void Rest();

 private:
  bool EnterConditions(QueryMode mode);
  void TurnSign();

  Toolkit& kit_;
  const std::optional<TableQuery>& query_;
  bool on_ = false;
  std::optional<Window> sign_;
  std::size_t reads_ = 0;
};

}  // namespace toolkit
