// The keys of an open data file.
#include "platform/runtime/key_order.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

/// Placing one record by a search costs about as much as reading and sorting this many.
constexpr std::size_t kRecordsPerSearch = 200;
// Keeps small files from being sorted for a handful of changes. Below 200 records the quotient in
// `AreFew` is 0, and 8 changes are still followed; with 1000 records the limit is 8 + 5 = 13.
constexpr std::size_t kAlwaysFew = 8;

/// The key's values of all the records of a table, and their order: by value, then by number.
class Values {
 public:
  // The values lie back to back in one string, so that of index i starts at i * `length_`. This
  // holds only while each value takes up exactly the sum of the part sizes.
  Values(const KeyParts& parts, const RecordTable& table) {
    for (const KeyPart& part : parts) length_ += part.size;
    values_.reserve(table.numbers.size() * length_);
    for (std::size_t i = 0; i < table.numbers.size(); ++i) {
      AppendKeyValue(parts, table.Record(i), values_);
    }
  }

  /// Of two indexes of the table, whose numbers ascend with them.
  bool operator()(std::uint32_t left, std::uint32_t right) const {
    // `memcmp` compares bytes as unsigned, as `std::string` does in `KeyPlace`, so a sorted order
    // is one that `Rank` can search.
    const int order = std::memcmp(&values_[left * length_], &values_[right * length_], length_);
    return order < 0 || (order == 0 && left < right);
  }

 private:
  std::size_t length_ = 0;
  std::string values_;
};

}  // namespace

KeyOrder::KeyOrder(std::filesystem::path data_file, KeyNumber key, KeyParts parts)
    : data_file_(std::move(data_file)), key_(key), parts_(std::move(parts)) {}

// Nothing if there is no such record, or if it came back empty, which stands for a damaged one.
std::optional<KeyPlace> KeyOrder::PlaceOf(DataFile& data, RecordNumber number) const {
  const std::optional<pc::Bytes> record = data.Read(number);
  if (!record || record->empty()) return std::nullopt;
  return KeyPlace{KeyValue(parts_, *record), number};
}

// A binary search that reads on from the middle until it meets a readable record. With numbers 5,
// 9, 2 and 9 damaged, the middle is 9, so 2 is compared instead; if it comes before `place` the
// rank is 3, else the search goes on with 5 alone.
std::size_t KeyOrder::Rank(DataFile& data, const KeyPlace& place) const {
  std::size_t low = 0;
  std::size_t high = numbers().size();
  while (low < high) {
    const std::size_t middle = std::midpoint(low, high);
    std::size_t beyond = middle;
    std::optional<KeyPlace> met;
    while (!met && beyond < high) met = PlaceOf(data, numbers()[beyond++]);
    if (met && *met < place) {
      low = beyond;
    } else {
      // Also taken if nothing from the middle up to `high` is readable: such records count as
      // coming after the place.
      high = middle;
    }
  }
  return low;
}

void KeyOrder::Load(DataFile& data) {
  KeyFile file = KeyFile::Read(data_file_, key_, [&](Generation generation) {
    const auto changed = data.ChangedSince(generation);
    if (!changed) throw Failure(Error::KeyMismatch);
    // Each change since then may have been the deletion of one more record.
    return static_cast<std::size_t>(data.count()) + changed->size();
  });
  // Only at the same generation must the counts agree. An older order may rightly differ, and
  // `Follow` compares them once it has caught up.
  if (file.generation == data.generation() && std::ssize(file.numbers) != data.count()) {
    throw Failure(Error::KeysMustBeRebuilt);
  }
  // Replaced only after the checks, so a `Failure` leaves the earlier order in use.
  order_ = std::move(file);
  saved_ = order_.generation;
}

void KeyOrder::Save() {
  order_.Write(data_file_, key_);
  // Reached only if `Write` did not throw, so `IsSavedAt` speaks of what is really on the disk.
  saved_ = order_.generation;
}

std::string KeyOrder::FileName() const { return KeyFile::PathOf(data_file_, key_).filename(); }

bool KeyOrder::AreFew(std::size_t changes, const DataFile& data) {
  return changes <= kAlwaysFew + data.count() / kRecordsPerSearch;
}

bool KeyOrder::Follow(DataFile& data) {
  if (order_.generation == data.generation()) return true;
  const auto changed = data.ChangedSince(order_.generation);
  if (!changed || !AreFew(changed->size(), data)) return false;

  std::vector<RecordNumber>& numbers = order_.numbers;
  // All changed numbers go before any is put back: `Rank` reads the records as they are now, and
  // one still at its old place would mislead the search.
  for (const RecordNumber number : *changed) std::erase(numbers, number);
  for (const RecordNumber number : *changed) {
    // A deleted record has no place and so stays out.
    if (const auto place = PlaceOf(data, number)) {
      numbers.insert(numbers.begin() + Rank(data, *place), number);
    }
  }
  // The numbers are altered by now but still bear the old generation, so after false the order has
  // to be replaced, as `CatchUp` does.
  if (std::ssize(numbers) != data.count()) return false;  // A changed record is damaged.
  Restamp(data.generation());
  return true;
}

void KeyOrder::Sort(const RecordTable& table, Generation generation) {
  std::vector<std::uint32_t> sorted(table.numbers.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::ranges::sort(sorted, Values(parts_, table));
  Take(table, sorted, generation);
}

void KeyOrder::Resort(const RecordTable& table, const std::vector<std::uint32_t>& moved,
                      Generation generation) {
  // The indexes in `moved` must be distinct and within the table, as the sizes are reckoned from
  // their count.
  std::vector<bool> is_moved(table.numbers.size());
  for (const std::uint32_t index : moved) is_moved[index] = true;
  std::vector<std::uint32_t> kept;
  kept.reserve(table.numbers.size() - moved.size());
  for (const RecordNumber number : numbers()) {
    const auto found = std::ranges::lower_bound(table.numbers, number);
    // Drops numbers that the table does not list as readable; `Take` puts the damaged ones back at
    // the end.
    if (found == table.numbers.end() || *found != number) continue;
    const auto index = static_cast<std::uint32_t>(found - table.numbers.begin());
    if (!is_moved[index]) kept.push_back(index);
  }
  // A readable record was missing from the old order, so that cannot be relied on and everything
  // is sorted.
  if (kept.size() + moved.size() != table.numbers.size()) return Sort(table, generation);

  const Values values(parts_, table);
  std::vector<std::uint32_t> sorted = moved;
  std::ranges::sort(sorted, values);
  std::vector<std::uint32_t> merged(table.numbers.size());
  // Merging needs both lists sorted by `values`; `kept` is, because its records kept their values.
  std::ranges::merge(kept, sorted, merged.begin(), values);
  Take(table, merged, generation);
}

void KeyOrder::Take(const RecordTable& table, const std::vector<std::uint32_t>& sorted,
                    Generation generation) {
  order_ = {.generation = generation};
  order_.numbers.reserve(sorted.size() + table.damaged.size());
  for (const std::uint32_t index : sorted) order_.numbers.push_back(table.numbers[index]);
  for (const RecordNumber number : table.damaged) order_.numbers.push_back(number);
}

// Tries the cheapest way first for each key: follow the log, then load the key file and follow
// from there, then sort. The table is read at most once, however many keys need it.
void CatchUp(std::vector<KeyOrder>& keys, DataFile& data) {
  std::optional<RecordTable> table;
  for (KeyOrder& key : keys) {
    if (key.Follow(data)) continue;
    // Another station may have saved newer key files, and emptied the log.
    if (Attempt([&] { key.Load(data); }) == Error::None && key.Follow(data)) continue;
    if (!table) table = data.ReadAll();
    key.Sort(*table, data.generation());
  }
}

}  // namespace runtime
