/*
 * Blends tones as shares of palette colours and picks one colour for each pixel at the end. Blend
 * builds up the shares in the canvas, and Dithered compares them with a repeating 4 x 4 pattern of
 * thresholds.
 */
#include "tools/paint/canvas.h"

#include <algorithm>
#include <numeric>

namespace paint {
namespace {

constexpr int kCell = 4;
constexpr int kBayer[kCell][kCell] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// From 0 to 1; a formula without a value counts as 0.
float Fraction(double value) { return value > 0 ? std::min(value, 1.0) : 0; }

std::array<std::uint8_t, kMaxColours> BrightestFirst(const host::Palette& palette) {
  std::array<std::uint8_t, kMaxColours> order{};
  std::iota(order.begin(), order.end(), 0);
  // Stable, so colours of equal brightness keep their palette order.
  std::ranges::stable_sort(order, std::greater(), [&](int colour) {
    return 3 * palette[colour].red + 6 * palette[colour].green + palette[colour].blue;
  });
  return order;
}

}  // namespace

Tone ToneAt(const Ramp& ramp, double position) {
  const float place = Fraction(position) * (ramp.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  Tone tone = ramp[before];
  // At position 1 there is no next tone, so the last one is blended with itself.
  const Tone& after = ramp[std::min(before + 1, ramp.size() - 1)];
  for (int i = 0; i < kMaxColours; ++i) tone[i] += (after[i] - tone[i]) * (place - before);
  return tone;
}

void Canvas::Blend(int x, int y, const Tone& tone, double opacity) {
  const float added = Fraction(opacity);
  // The clear part of a tone hides nothing: shares that add up to 0.5 keep half of the pixel even
  // at full opacity. The caller must keep x and y on the canvas.
  const float kept = 1 - added * std::accumulate(tone.begin(), tone.end(), 0.0F);
  Tone& pixel = tones_[y * width_ + x];
  for (int i = 0; i < kMaxColours; ++i) pixel[i] = pixel[i] * kept + tone[i] * added;
}

Image Canvas::Dithered(const host::Palette& palette) const {
  const auto order = BrightestFirst(palette);
  Image image{width_, height_, std::vector(tones_.size(), kClear), palette};
  for (std::size_t at = 0; at < tones_.size(); ++at) {
    // A little off the middle of the step, so that no simple mix falls on a threshold.
    float threshold = (kBayer[at / width_ % kCell][at % width_ % kCell] + 0.49F) / (kCell * kCell);
    // The shares are laid end to end, brightest first, and the threshold falls into one of them.
    // With 0.25 white and 0.75 black, cells 0 to 3 turn white and the other twelve black. A
    // threshold beyond all shares leaves the pixel clear.
    for (const std::uint8_t colour : order) {
      threshold -= tones_[at][colour];
      if (threshold < 0) {
        image.pixels[at] = colour;
        break;
      }
    }
  }
  return image;
}

}  // namespace paint
