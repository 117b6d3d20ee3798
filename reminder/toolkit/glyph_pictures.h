// What the toolkit's glyphs look like.
#pragma once

#include <cstdint>
#include <vector>

#include "reminder/toolkit/glyphs.h"

namespace toolkit {

/// One byte for each row, top row first, bit 7 the leftmost pixel.
struct GlyphPicture {
  std::uint8_t code = 0;
  std::vector<std::uint8_t> rows;
};

/// The pictures of a set, in the height of the adapter's glyphs.
std::vector<GlyphPicture> Pictures(GlyphSet set, Glyphs glyphs);

}  // namespace toolkit
