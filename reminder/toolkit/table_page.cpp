// The records that a table has on show.
#include "reminder/toolkit/table_page.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace toolkit {

using runtime::Error;
using runtime::KeyedFile;
using runtime::RecordNumber;

TablePage::TablePage(const Table& table, std::function<bool()> passes)
    : table_(table), file_(*table.uses.file), passes_(std::move(passes)) {}

void TablePage::FillFirst() {
  file_.ClearTo(KeyedFile::Fill::Lowest);
  // The bound goes in after the lowest values, so the key's remaining fields stay lowest and no
  // record of the range sorts before this place.
  table_.range.prime_low();
  FillAround();
  MoveTo(0);
}

void TablePage::FillLast() {
  file_.ClearTo(KeyedFile::Fill::Highest);
  table_.range.prime_high();
  // The largest pointer puts the start behind every record with an equal key. Reading forward then
  // finds nothing in the range, and the page fills backward.
  FillAround(std::numeric_limits<RecordNumber>::max());
}

void TablePage::FillAround(RecordNumber pointer) {
  // The start is copied first, because the reads below overwrite the record buffer.
  const Place start{file_.SaveBuffer(), pointer};
  entries_.clear();
  SetAt(start, 0);
  const int after = Take(Direction::Forward, height());
  SetAt(start, -1);
  // The backward count is also the bar's row. With a height of 10 and 3 records ahead, up to 7
  // come from behind, and row 7 is the first record at or after the start. With none ahead, row 10
  // is clamped to the last entry.
  MoveTo(Take(Direction::Backward, height() - after));
}

void TablePage::Refill() {
  if (empty()) return FillFirst();
  // `FillAround` moves the bar, so its row is kept here. `MoveTo` clamps it if the page has become
  // shorter.
  const int row = row_;
  file_.RestoreBuffer(entries_.front().place.record);
  FillAround(entries_.front().place.pointer);
  MoveTo(row);
}

void TablePage::Move(Key key) {
  switch (key) {
    case Key::Down:
    case Key::Right: return Step(Direction::Forward);
    case Key::Up:
    case Key::Left: return Step(Direction::Backward);
    case Key::PgDn: return Turn(Direction::Forward);
    case Key::PgUp: return Turn(Direction::Backward);
    case Key::End: return MoveTo(height());
    case Key::Home: return MoveTo(0);
    case Key::CtrlPgDn: return FillLast();
    case Key::CtrlPgUp: return FillFirst();
    default: return;
  }
}

void TablePage::Step(Direction direction) {
  const int next = row_ + (direction == Direction::Forward ? 1 : -1);
  if (next < 0 || next == height()) {
    // The bar keeps its row while the entries move beneath it. If no record comes, nothing
    // changes.
    Scroll(direction, 1);
  } else {
    // Down from the last entry of a page that is not full goes round to the first.
    row_ = next < std::ssize(entries_) ? next : 0;
  }
}

void TablePage::Turn(Direction direction) {
  if (!Scroll(direction, height())) MoveTo(direction == Direction::Forward ? height() : 0);
}

/// Takes in up to `count` records at one end and drops as many at the other. False if none came.
bool TablePage::Scroll(Direction direction, int count) {
  if (empty() || !HasMore(direction)) return false;
  const bool forward = direction == Direction::Forward;
  // The file's own position is of no use here: `Take` has read one record too far, and hooks may
  // have moved it since. Reading resumes just beyond the end entry.
  SetAt((forward ? entries_.back() : entries_.front()).place, forward ? 1 : -1);
  if (Take(direction, count) == 0) return false;

  // `HasMore` is true only for a full page, so the surplus equals the number just taken in: 10
  // entries and 3 new ones drop 3.
  const int surplus = static_cast<int>(entries_.size()) - height();
  const auto dropped = forward ? entries_.begin() : entries_.end() - surplus;
  entries_.erase(dropped, dropped + surplus);
  // The dropped records now lie beyond the other end, so this is known without a read.
  more_[static_cast<int>(forward ? Direction::Backward : Direction::Forward)] = true;
  return true;
}

void TablePage::MoveTo(int row) {
  // The lower bound is applied last, so an empty page gives row 0 and not -1.
  row_ = std::max(std::min(row, static_cast<int>(entries_.size()) - 1), 0);
}

bool TablePage::MoveToRecord(RecordNumber pointer) {
  const auto found =
      std::ranges::find(entries_, pointer, [](const Entry& entry) { return entry.place.pointer; });
  if (found == entries_.end()) return false;
  row_ = static_cast<int>(found - entries_.begin());
  return true;
}

void TablePage::SetAt(const Place& place, int step) {
  file_.RestoreBuffer(place.record);
  file_.SetAt(table_.key, place.pointer + step);
}

bool TablePage::Read(Direction direction) {
  while (true) {
    const Error error = direction == Direction::Forward ? file_.Next() : file_.Previous();
    if (error == Error::DamagedRecord) {
      damaged_.insert(file_.damaged());
      continue;
    }
    if (error != Error::EndOfFile && failure_ == Error::None) failure_ = error;
    // The first record outside the range ends the reading, so the range must be one unbroken
    // stretch of the key. The filter is asked only about records inside it.
    if (error != Error::None || !table_.range.contains()) return false;
    if (passes_()) return true;
  }
}

/// Adds entries at one end and notes whether more follow. The answer is how many were added.
int TablePage::Take(Direction direction, int count) {
  int taken = 0;
  bool& more = more_[static_cast<int>(direction)];
  // One record more than `count` is read to set `more`, and it is not added. With a count of 2 and
  // 5 records ahead, 3 are read and 2 added. Even a count of 0 reads one.
  for (more = Read(direction); more && taken < count; more = Read(direction), ++taken) {
    // The `row` hook works from the record buffer, so the entry must be built before the next read
    // replaces the record.
    entries_.insert(direction == Direction::Forward ? entries_.end() : entries_.begin(),
                    {{file_.SaveBuffer(), file_.Pointer()}, table_.list.row()});
  }
  return taken;
}

}  // namespace toolkit
