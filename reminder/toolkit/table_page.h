// The records that a table has on show, and the bar's place among them.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "reminder/toolkit/table.h"

namespace toolkit {

using runtime::Direction;

/// At most a list's height of consecutive records of the range that pass the filter.
///
/// Every fill reads outwards from one place in the key, forward until the page is full and then
/// backward, and looks one record further each way. So a fill never reads a record twice however
/// few pass, and a page that is not full is all there is. A damaged record is passed over, and
/// counted to be told; any other failed read ends the page, and is kept to be told.
class TablePage {
 public:
  /// A place in the key's order, which outlasts the record that it was taken from.
  struct Place {
    pc::Bytes record;
    runtime::RecordNumber pointer = 0;
  };

  struct Entry {
    Place place;
    TableRow row;
  };

  /// `passes` is asked about each record of the range that is read into the buffer.
  TablePage(const Table& table, std::function<bool()> passes);

  void FillFirst();
  /// From the buffer's value of the key. The bar goes to the first record there or after it, or
  /// else to the last. A `pointer` decides among equal values.
  void FillAround(runtime::RecordNumber pointer = 0);
  /// From where the first entry stood. The bar keeps its row.
  void Refill();

  /// The arrows, Home, End and the paging keys move the bar; any other key does nothing.
  void Move(Key key);
  /// Rows count from 0, and one beyond the entries means the last.
  void MoveTo(int row);
  /// False if that record is not on the page.
  bool MoveToRecord(runtime::RecordNumber pointer);

  const std::deque<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  int row() const { return row_; }
  const Place& highlighted() const { return entries_.at(row_).place; }
  bool HasMore(Direction direction) const { return more_[static_cast<int>(direction)]; }
  /// The first failed read since the last call, or `None`.
  runtime::Error TakeFailure() { return std::exchange(failure_, runtime::Error::None); }
  /// How many damaged records the fills have met, each counted once.
  std::ptrdiff_t damaged() const { return std::ssize(damaged_); }

 private:
  int height() const { return table_.list.area.rows; }
  void FillLast();
  void Step(Direction direction);
  void Turn(Direction direction);
  bool Scroll(Direction direction, int count);
  void SetAt(const Place& place, int step);
  bool Read(Direction direction);
  int Take(Direction direction, int count);

  const Table& table_;
  runtime::KeyedFile& file_;
  std::function<bool()> passes_;
  std::deque<Entry> entries_;
  int row_ = 0;
  std::array<bool, 2> more_{};
  runtime::Error failure_ = runtime::Error::None;
  std::set<runtime::RecordNumber> damaged_;
};

}  // namespace toolkit
