// The 16-bit words of the picture and song headers.
#pragma once

#include <cstdint>
#include <span>

namespace trivia {

/// The caller has made sure that both bytes are there.
constexpr int WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8;
}

}  // namespace trivia
