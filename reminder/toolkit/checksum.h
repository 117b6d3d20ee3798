// A checksum of a text.
#pragma once

#include <cstdint>
#include <string_view>

namespace toolkit {

/// Covers the first `count` characters, of which number only the low eight bits count.
std::uint16_t CKSUM(std::string_view text, int count);

}  // namespace toolkit
