// Texts of a fixed length, filled with blanks, in code page 437.
#include "platform/runtime/text.h"

#include <algorithm>

namespace runtime {
namespace {

std::string Placed(std::string_view text, int blanks_before, int width) {
  // A text longer than the width asks for negative blanks and gets none, so the cut falls at the
  // right even for Right: "abcdef" in 4 becomes "abcd".
  std::string placed(std::max(blanks_before, 0), ' ');
  placed += text;
  placed.resize(std::max(width, 0), ' ');
  return placed;
}

unsigned char PaddedAt(std::string_view text, std::size_t index) {
  // Returned as unsigned, so that codes from 128 up sort after the letters even where char is
  // signed.
  return index < text.size() ? text[index] : ' ';
}

}  // namespace

std::string_view Clip(std::string_view text) {
  // In a text of blanks nothing is found, and npos + 1 wraps to 0, which gives an empty view.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view Trim(std::string_view text) {
  // The minimum turns npos into the full length, as remove_prefix must not go beyond the end.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return Clip(text);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return upper;
}

std::string Left(std::string_view text, int width) { return Placed(text, 0, width); }

std::string Right(std::string_view text, int width) {
  return Placed(text, width - static_cast<int>(text.size()), width);
}

std::string Centre(std::string_view text, int width) {
  text = Trim(text);
  // "abc" in 8 gets (8 - 3) / 2 = 2 blanks before it and 3 after.
  return Placed(text, (width - static_cast<int>(text.size())) / 2, width);
}

std::strong_ordering ComparePadded(std::string_view left, std::string_view right) {
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    if (const auto order = PaddedAt(left, i) <=> PaddedAt(right, i); std::is_neq(order)) {
      return order;
    }
  }
  return std::strong_ordering::equal;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  return Upper(Clip(left)) == Upper(Clip(right));
}

}  // namespace runtime
