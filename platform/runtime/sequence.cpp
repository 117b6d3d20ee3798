// The sequential position in an open keyed file.
#include "platform/runtime/sequence.h"

namespace runtime {
namespace {

// From a little more than a page of a table, growing as long as the reading goes on.
constexpr int kLeastAhead = 16;
constexpr int kMostAhead = 256;
constexpr std::size_t kLongerThanAnyKey = 1024;

int Sign(Direction direction) { return direction == Direction::Forward ? 1 : -1; }

}  // namespace

KeyPlace Sequence::Start() { return {}; }

KeyPlace Sequence::End() {
  // The value sorts after any key value shorter than 1024 bytes, which keys must therefore be.
  return {std::string(kLongerThanAnyKey, '\xFF'), std::numeric_limits<RecordNumber>::max()};
}

void Sequence::Set(std::optional<KeyNumber> key, KeyPlace forward_from, KeyPlace backward_from) {
  key_ = key;
  forward_from_ = std::move(forward_from);
  backward_from_ = std::move(backward_from);
  // The index belongs to the old position. If it stayed, NumbersAhead would go on from there and
  // ignore the new places.
  index_.reset();
  DropAhead();
}

void Sequence::DropAhead() {
  ahead_.clear();
  steps_ = 0;
}

bool Sequence::HasMore(Direction direction) {
  // What was read ahead lies on one side of the position only, so it is useless once the direction
  // turns.
  if (direction != direction_) DropAhead();
  direction_ = direction;
  if (ahead_.empty()) data_.Reading([&] { ReadAhead(); });
  return !ahead_.empty();
}

std::optional<Sequence::Entry> Sequence::Step(Direction direction) {
  // HasMore does not look at the edition, so records found by an earlier forecast are checked here
  // before one is used.
  if (!ahead_.empty() && edition_ != data_.Edition()) DropAhead();
  if (!HasMore(direction)) return std::nullopt;
  Entry entry = std::move(ahead_.front());
  ahead_.pop_front();
  index_ = index_ahead_;
  // The steps set the size of the next batch: 16 records, 16 again, then 32, 64, 128 and at most
  // 256. A turn or a commit starts again at 16.
  steps_ = std::min(steps_ + 1, kMostAhead);
  index_ahead_.value += Sign(direction);

  // A damaged record has no bytes to take a key value from, so in key order only the index moves
  // past it.
  if (!key_ || !entry.record.empty()) {
    if (key_) forward_from_.value = backward_from_.value = KeyValue(order().parts(), entry.record);
    // After record 7 the places are 8 and 6 under the same key value, so neither direction returns
    // 7 again, yet other records with that value are still found. The sum is made in 64 bits, as
    // the largest number plus 1 overflows an int.
    forward_from_.number = std::int64_t{entry.number} + 1;
    backward_from_.number = std::int64_t{entry.number} - 1;
  }
  return entry;
}

void Sequence::Skip(int count) {
  const Direction direction = count > 0 ? Direction::Forward : Direction::Backward;
  for (; count != 0; count -= Sign(direction)) {
    if (Step(direction)) continue;
    // Both places go beyond the end, so after skipping too far forward, one step backward gives
    // the last record.
    const KeyPlace beyond = direction == Direction::Forward ? End() : Start();
    Set(key_, beyond, beyond);
    return;
  }
}

void Sequence::ReadAhead() {
  edition_ = data_.Edition();
  for (const RecordNumber number : NumbersAhead()) {
    ahead_.push_back({number, data_.Read(number).value_or(pc::Bytes{})});
  }
}

std::vector<RecordNumber> Sequence::NumbersAhead() {
  const bool forward = direction_ == Direction::Forward;
  const int limit = std::max(steps_, kLeastAhead);
  if (!key_) {
    return data_.Numbers((forward ? forward_from_ : backward_from_).number, direction_, limit);
  }

  CatchUp(keys_, data_);
  std::ptrdiff_t index = 0;
  if (index_ && index_->generation == data_.generation()) {
    index = index_->value + Sign(direction_);
  } else if (forward) {
    index = order().Rank(data_, forward_from_);
  } else {
    // Rank finds the first entry at or after a place. Asking for one number higher and going back
    // one gives the last entry at or before it; -1 means there is none, and the loop below then
    // adds nothing.
    index = order().Rank(data_, {backward_from_.value, backward_from_.number + 1}) - 1;
  }
  index_ahead_ = {data_.generation(), index};

  const std::vector<RecordNumber>& all = order().numbers();
  std::vector<RecordNumber> numbers;
  for (; index >= 0 && index < std::ssize(all) && std::ssize(numbers) < limit;
       index += Sign(direction_)) {
    numbers.push_back(all[index]);
  }
  return numbers;
}

}  // namespace runtime
