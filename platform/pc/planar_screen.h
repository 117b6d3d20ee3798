// The 640 x 480 screen in 16 colours.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/frame.h"
#include "platform/pc/colour.h"

namespace pc {

/// Pixels can be reached one by one or as four planes, where plane p holds bit p of every colour,
/// eight pixels to a byte and bit 7 the leftmost.
///
/// Whatever lies off the screen is cut away: writing there does nothing, reading gives black.
class PlanarScreen {
 public:
  static constexpr int kWidth = host::kPictureWidth;
  static constexpr int kHeight = host::kPictureHeight;
  static constexpr int kPlanes = 4;

  static constexpr bool Contains(int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
  }

  Colour Pixel(int x, int y) const {
    return Contains(x, y) ? ColourOf(pixels_[y * kWidth + x]) : Colour::Black;
  }
  void SetPixel(int x, int y, Colour colour) {
    if (Contains(x, y)) pixels_[y * kWidth + x] = Number(colour) & (kColours - 1);
  }

  /// Fills row `y` from `left` to `right`, both included.
  void FillRow(int y, int left, int right, Colour colour);
  /// Colour numbers, 0 to 15, for row `y` from `left` on.
  void WriteRow(int y, int left, std::span<const std::uint8_t> numbers);

  /// One plane of row `y`, from the byte `first_byte` of its 80 on.
  void WritePlane(int plane, int y, int first_byte, std::span<const std::uint8_t> bytes);
  void ReadPlane(int plane, int y, int first_byte, std::span<std::uint8_t> bytes) const;

  /// The picture takes over the memory of `spare`.
  host::Picture Frame(const host::Palette& palette, host::Picture spare = {}) const;

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(kWidth * kHeight);
};

}  // namespace pc
