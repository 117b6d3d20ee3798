// The two kinds of font behind one interface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/graphics/painter.h"
#include "platform/graphics/style.h"

namespace graphics {

/// All measures are pixels.
class Typeface {
 public:
  virtual ~Typeface() = default;

  /// From the top of a line to its baseline, and to its bottom.
  virtual int Ascent(const TextScale& scale) const = 0;
  virtual int Height(const TextScale& scale) const = 0;
  virtual int Advance(std::uint8_t code, const TextScale& scale) const = 0;
  virtual void Draw(const Painter& pen, Spot top_left, std::uint8_t code,
                    const TextScale& scale) const = 0;
};

inline constexpr int kBitmapSide = 8;

/// Made by tools/fonts: for each code its rows, top row first and bit 7 the leftmost pixel.
extern const std::array<std::array<std::uint8_t, kBitmapSide>, 256> kBitmapGlyphs;

const Typeface& BitmapFont();

/// Reads what tools/fonts writes; gives null for anything else. That is whole numbers between
/// blanks, all lengths in tenths of a pixel at scale 1:
///
///     font:   ascent  descent  number of glyphs  glyph...
///     glyph:  code  space before  width of the ink  space after  number of strokes  stroke...
///     stroke: number of points  (x from the left of the ink, y up from the baseline)...
std::unique_ptr<Typeface> ReadStrokedFont(std::string_view data);

}  // namespace graphics
