// The keys of an open data file.
#include "platform/runtime/key_order.h"

#include <numeric>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

/// Placing one record by a search costs about as much as reading and sorting this many.
constexpr std::size_t kRecordsPerSearch = 200;
constexpr std::size_t kAlwaysFew = 8;

}  // namespace

KeyOrder::KeyOrder(std::filesystem::path data_file, KeyNumber key, KeyParts parts)
    : data_file_(std::move(data_file)), key_(key), parts_(std::move(parts)) {}

std::optional<KeyPlace> KeyOrder::PlaceOf(DataFile& data, RecordNumber number) const {
  const std::optional<pc::Bytes> record = data.Read(number);
  if (!record || record->empty()) return std::nullopt;
  return KeyPlace{KeyValue(parts_, *record), number};
}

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
      high = middle;
    }
  }
  return low;
}

void KeyOrder::Load(DataFile& data) {
  KeyFile file = KeyFile::Read(data_file_, key_);
  if (!data.ChangedSince(file.generation)) throw Failure(Error::KeyMismatch);
  order_ = std::move(file);
  saved_ = order_.generation;
}

void KeyOrder::Save() {
  order_.Write(data_file_, key_);
  saved_ = order_.generation;
}

bool KeyOrder::AreFew(std::size_t changes, const DataFile& data) {
  return changes <= kAlwaysFew + data.count() / kRecordsPerSearch;
}

bool KeyOrder::Follow(DataFile& data) {
  if (order_.generation == data.generation()) return true;
  const auto changed = data.ChangedSince(order_.generation);
  if (!changed || !AreFew(changed->size(), data)) return false;

  std::vector<RecordNumber>& numbers = order_.numbers;
  for (const RecordNumber number : *changed) std::erase(numbers, number);
  for (const RecordNumber number : *changed) {
    if (const auto place = PlaceOf(data, number)) {
      numbers.insert(numbers.begin() + Rank(data, *place), number);
    }
  }
  if (std::ssize(numbers) != data.count()) return false;  // A changed record is damaged.
  Restamp(data.generation());
  return true;
}

void KeyOrder::Sort(const RecordTable& table, Generation generation) {
  const std::size_t count = table.numbers.size();
  std::size_t length = 0;
  for (const KeyPart& part : parts_) length += part.size;
  std::string values;
  values.reserve(count * length);
  for (std::size_t i = 0; i < count; ++i) AppendKeyValue(parts_, table.Record(i), values);

  std::vector<std::uint32_t> sorted(count);
  std::iota(sorted.begin(), sorted.end(), 0);
  std::ranges::stable_sort(sorted, [&](std::size_t left, std::size_t right) {
    return std::memcmp(&values[left * length], &values[right * length], length) < 0;
  });

  order_ = {.generation = generation};
  for (const std::uint32_t index : sorted) order_.numbers.push_back(table.numbers[index]);
  for (const RecordNumber number : table.damaged) order_.numbers.push_back(number);
}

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
