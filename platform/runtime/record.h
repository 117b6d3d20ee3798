// Records: their fields as bytes, and the keys over those bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace runtime {

static_assert(std::endian::native == std::endian::little, "files hold numbers low byte first");

/// A record keeps its number for good, and no other record ever gets it. 0 is no record.
using RecordNumber = int;

using RecordBytes = std::span<const std::uint8_t>;

/// A list of record numbers as it is stored, and back.
RecordBytes PackNumbers(const std::vector<RecordNumber>& numbers);
std::vector<RecordNumber> UnpackNumbers(RecordBytes bytes);

/// Moves a record's fields, one after another and without gaps, to or from its bytes.
///
/// A record type names its fields once, in `void Transfer(RecordCodec&)`, and that one list serves
/// for reading, writing and clearing. Every number is an `int` in memory, whatever it is stored as.
class RecordCodec {
 public:
  enum class Mode { Read, Write, Lowest, Highest };

  RecordCodec(Mode mode, std::span<std::uint8_t> bytes) : mode_(mode), rest_(bytes) {}

  template <std::size_t N>
  void String(Text<N>& text) {
    if (mode_ == Mode::Lowest) std::ranges::fill(text.chars(), '\0');
    if (mode_ == Mode::Highest) std::ranges::fill(text.chars(), '\xFF');
    Move(text.chars().data(), N);
  }
  void Real(int& number) { Number<double>(number); }
  void Long(int& number) { Number<std::int32_t>(number); }
  void Short(int& number) { Number<std::int16_t>(number); }
  void Byte(int& number) { Number<std::uint8_t>(number); }

 private:
  /// Small enough that the sum of a few numbers is still an `int`.
  static constexpr double kLargest = 100'000'000;

  template <typename Stored>
  void Number(int& number) {
    constexpr double low = std::max<double>(std::numeric_limits<Stored>::lowest(), -kLargest);
    constexpr double high = std::min<double>(std::numeric_limits<Stored>::max(), kLargest);
    auto stored = static_cast<Stored>(number);
    if (mode_ == Mode::Lowest) stored = low;
    if (mode_ == Mode::Highest) stored = high;
    Move(&stored, sizeof stored);
    if (mode_ == Mode::Write) return;
    number = std::isnan(stored) ? 0 : static_cast<int>(std::clamp<double>(stored, low, high));
  }

  void Move(void* field, std::size_t size) {
    std::uint8_t* const place = rest_.first(size).data();
    if (mode_ == Mode::Read) {
      std::memcpy(field, place, size);
    } else {
      std::memcpy(place, field, size);
    }
    rest_ = rest_.subspan(size);
  }

  Mode mode_;
  std::span<std::uint8_t> rest_;
};

/// One field of a key.
struct KeyPart {
  enum class Type { String, Real, Long };

  static constexpr KeyPart String(int offset, int size) { return {Type::String, offset, size}; }
  static constexpr KeyPart Real(int offset) { return {Type::Real, offset, sizeof(double)}; }
  static constexpr KeyPart Long(int offset) { return {Type::Long, offset, sizeof(std::int32_t)}; }

  Type type;
  int offset;
  int size;
};

/// An ascending order over its parts taken in turn. Equal values are ordered by record number.
using KeyParts = std::vector<KeyPart>;

/// A key's place among those of its file.
enum class KeyNumber : int {};

enum class Direction { Forward, Backward };

/// Whether two records have the same value of that key.
bool SameKeyValue(const KeyParts& key, RecordBytes one, RecordBytes other);

/// Appends the record's value of that key, in a form that sorts byte by byte.
void AppendKeyValue(const KeyParts& key, RecordBytes record, std::string& value);
std::string KeyValue(const KeyParts& key, RecordBytes record);

}  // namespace runtime
