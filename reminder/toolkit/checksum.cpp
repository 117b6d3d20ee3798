// A checksum of a text.
#include "reminder/toolkit/checksum.h"

#include <bit>

namespace toolkit {

// Sums the bytes modulo 65536, each rotated left by the number of characters still due, itself
// included, plus that number.
std::uint16_t CKSUM(std::string_view text, int count) {
  int left = static_cast<std::uint8_t>(count);
  std::uint16_t sum = 0;
  for (const char character : text.substr(0, left)) {
    // "AB" with a count of 2 gives (5 + 2) + (132 + 1) = 140.
    sum += std::rotl(static_cast<std::uint8_t>(character), left) + left;
    --left;
  }
  return sum;
}

}  // namespace toolkit
