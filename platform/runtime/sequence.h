// The sequential position in an open keyed file.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/runtime/key_order.h"

namespace runtime {

/// A position in the order of one key, or of the record numbers.
///
/// It is a place among key values and not an index, so it keeps its meaning whatever is written
/// meanwhile. A few records are read ahead in one transaction, and are used only as long as the
/// file has seen no commit. Errors are thrown as `Failure`.
class Sequence {
 public:
  struct Entry {
    RecordNumber number = 0;
    pc::Bytes record;  ///< Empty if it is damaged.
  };

  /// Before and after every record.
  static KeyPlace Start();
  static KeyPlace End();

  Sequence(DataFile& data, std::vector<KeyOrder>& keys) : data_(data), keys_(keys) {}

  /// Forward comes the first record at or after `forward_from`, and backward the last at or before
  /// `backward_from`.
  void Set(std::optional<KeyNumber> key, KeyPlace forward_from, KeyPlace backward_from);

  /// Only a forecast, as any station may write before the next step.
  bool HasMore(Direction direction);
  /// Moves on to the neighbouring record, if there is one.
  std::optional<Entry> Step(Direction direction);
  void Skip(int count);

 private:
  /// Saves searching for a place while the key's order stays the same.
  struct Index {
    Generation generation = 0;
    std::ptrdiff_t value = 0;
  };

  void ReadAhead();
  void DropAhead();
  std::vector<RecordNumber> NumbersAhead();
  const KeyOrder& order() const { return keys_[static_cast<int>(*key_)]; }

  DataFile& data_;
  std::vector<KeyOrder>& keys_;
  std::optional<KeyNumber> key_;
  KeyPlace forward_from_ = Start();
  KeyPlace backward_from_ = End();
  std::optional<Index> index_;  ///< Of the record last stepped on.

  Direction direction_ = Direction::Forward;
  std::deque<Entry> ahead_;
  Index index_ahead_;  ///< Of the first of them.
  std::uint32_t edition_ = 0;
  int steps_ = 0;  ///< Since what was read ahead was last dropped.
};

}  // namespace runtime
