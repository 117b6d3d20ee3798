// What is painted on, and the dithering that turns it into palette colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/host/frame.h"

namespace paint {

inline constexpr int kMaxColours = 16;

/// The pixel value of a place that nothing was painted on.
inline constexpr std::uint8_t kClear = 0xFF;

using Image = host::Picture;

/// A mix of palette colours: the share of each. What the shares lack of 1 is clear.
///
/// Keeping shares in place of red, green and blue leaves the choice of colours with the artist:
/// a blend of two tones is dithered from their colours and from no others.
using Tone = std::array<float, kMaxColours>;

/// Evenly spaced tones; never empty.
using Ramp = std::vector<Tone>;

/// The tone at a position from 0 to 1. Beyond those the ramp's ends go on.
Tone ToneAt(const Ramp& ramp, double position);

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), tones_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Lays a tone over a pixel.
  void Blend(int x, int y, const Tone& tone, double opacity);

  /// Ordered dithering in cells of 4 x 4, which run-length coding by planes packs well.
  Image Dithered(const host::Palette& palette) const;

 private:
  int width_;
  int height_;
  std::vector<Tone> tones_;
};

}  // namespace paint
