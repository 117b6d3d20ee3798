// The keys of an open data file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_file.h"
#include "platform/runtime/key_file.h"

namespace runtime {

/// A place in a key's order, whether or not a record is there.
struct KeyPlace {
  std::string value;
  std::int64_t number = 0;

  bool operator<(const KeyPlace& other) const {
    return std::tie(value, number) < std::tie(other.value, other.number);
  }
};

/// One ascending order over a data file's records.
///
/// It holds only their numbers, and a search reads the records that it meets. It passes over
/// damaged ones, which a sort puts last, so that one bad record does not hide all the others.
/// Whatever takes a `DataFile` belongs inside one of its transactions.
class KeyOrder {
 public:
  KeyOrder(std::filesystem::path data_file, KeyNumber key, KeyParts parts);

  const KeyParts& parts() const { return parts_; }
  const std::vector<RecordNumber>& numbers() const { return order_.numbers; }
  /// How many records come before that place.
  std::size_t Rank(DataFile& data, const KeyPlace& place) const;

  /// Takes the order from the key file. Throws a `Failure` unless the log reaches back to it.
  void Load(DataFile& data);
  void Save();
  /// Of its key file.
  std::string FileName() const;
  bool IsSavedAt(Generation generation) const { return saved_ == generation; }

  /// Whether so many changes are cheaper to follow one by one than by sorting everything.
  static bool AreFew(std::size_t changes, const DataFile& data);
  /// Brings the order up to date if it is only a few changes behind; else it must be sorted.
  bool Follow(DataFile& data);
  void Sort(const RecordTable& table, Generation generation);
  /// As `Sort`, for an order that was up to date before the records at these indexes of `table`,
  /// ascending, took new values. The others keep their places among each other, so only these
  /// are sorted.
  void Resort(const RecordTable& table, const std::vector<std::uint32_t>& moved,
              Generation generation);
  /// The order is known to hold for that generation too.
  void Restamp(Generation generation) { order_.generation = generation; }

 private:
  std::optional<KeyPlace> PlaceOf(DataFile& data, RecordNumber number) const;
  /// Indexes of the table, in the order that they are to have.
  void Take(const RecordTable& table, const std::vector<std::uint32_t>& sorted,
            Generation generation);

  std::filesystem::path data_file_;
  KeyNumber key_;
  KeyParts parts_;
  KeyFile order_;
  std::optional<Generation> saved_;
};

/// Brings all the keys up to date with the data file.
void CatchUp(std::vector<KeyOrder>& keys, DataFile& data);

}  // namespace runtime
