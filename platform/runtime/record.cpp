// Records: their fields as bytes, and the keys over those bytes.
#include "platform/runtime/record.h"

namespace runtime {
namespace {

constexpr unsigned kSignBit = 0x80;

/// High byte first, with the sign turned so that negative numbers come first. A real holds a sign
/// and a magnitude, so a negative one has all its bits turned.
void AppendNumber(KeyPart::Type type, RecordBytes number, std::string& value) {
  const bool descends = type == KeyPart::Type::Real && (number.back() & kSignBit) != 0;
  const unsigned turned = descends ? 0xFF : 0;
  value += static_cast<char>(number.back() ^ (turned | kSignBit));
  for (auto byte = number.rbegin() + 1; byte != number.rend(); ++byte) {
    value += static_cast<char>(*byte ^ turned);
  }
}

}  // namespace

RecordBytes PackNumbers(const std::vector<RecordNumber>& numbers) {
  return {reinterpret_cast<const std::uint8_t*>(numbers.data()), std::span(numbers).size_bytes()};
}

std::vector<RecordNumber> UnpackNumbers(RecordBytes bytes) {
  std::vector<RecordNumber> numbers(bytes.size() / sizeof(RecordNumber));
  std::copy_n(bytes.begin(), std::span(numbers).size_bytes(),
              reinterpret_cast<std::uint8_t*>(numbers.data()));
  return numbers;
}

bool SameKeyValue(const KeyParts& key, RecordBytes one, RecordBytes other) {
  return std::ranges::all_of(key, [&](const KeyPart& part) {
    return std::ranges::equal(one.subspan(part.offset, part.size),
                              other.subspan(part.offset, part.size));
  });
}

void AppendKeyValue(const KeyParts& key, RecordBytes record, std::string& value) {
  for (const KeyPart& part : key) {
    const RecordBytes field = record.subspan(part.offset, part.size);
    if (part.type == KeyPart::Type::String) {
      value.append(reinterpret_cast<const char*>(field.data()), field.size());
    } else {
      AppendNumber(part.type, field, value);
    }
  }
}

std::string KeyValue(const KeyParts& key, RecordBytes record) {
  std::string value;
  AppendKeyValue(key, record, value);
  return value;
}

}  // namespace runtime
