// The canvas's text: fonts, sizes and justification.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/graphics/canvas.h"
#include "platform/graphics/typeface.h"

namespace graphics {
namespace {

/// The scale of stroked text at each size from 1 on.
constexpr std::array<Ratio, 10> kSizes = {
    {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

// The denominator is at least 1, so scaling never divides by zero, and a negative numerator
// becomes 0: {-5, 0} turns into {0, 1}.
Ratio Limited(Ratio ratio) {
  constexpr int kLargestTerm = 10'000;
  return {std::clamp(ratio.numerator, 0, kLargestTerm),
          std::clamp(ratio.denominator, 1, kLargestTerm)};
}

// A sum beyond the range of int stops at its limit instead of wrapping to the other sign.
int Saturated(Coordinate value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<Coordinate>(value, Limits::min(), Limits::max()));
}

}  // namespace

Result Canvas::RegisterFont(Font font, std::string_view data) {
  std::unique_ptr<Typeface> face = ReadStrokedFont(data);
  // Returning before the map is touched keeps a font that was registered earlier under the same
  // name.
  if (!face) return Result::InvalidFont;
  fonts_[font] = std::move(face);
  return Result::Ok;
}

void Canvas::SetTextStyle(Font font, int size) {
  size = std::clamp<int>(size, 1, kSizes.size());
  settings_.font = font;
  // The size itself is kept for the bitmap font and the ratio for stroked ones. Size 12 is clamped
  // to 10 and gets 4/1. Any scale from SetUserScale is replaced.
  settings_.scale = {size, kSizes[size - 1], kSizes[size - 1]};
}

// Leaves `scale.size` alone, so the bitmap font keeps its magnification.
void Canvas::SetUserScale(Ratio width, Ratio height) {
  settings_.scale.width = Limited(width);
  settings_.scale.height = Limited(height);
}

void Canvas::SetJustification(Horizontal horizontal, Vertical vertical) {
  settings_.horizontal = horizontal;
  settings_.vertical = vertical;
}

int Canvas::TextWidth(std::string_view text) const {
  const Typeface& face = Face();
  Coordinate width = 0;
  // Where char is signed, codes from 128 on are negative here; the conversion to an unsigned byte
  // restores them, so -31 becomes 225.
  for (const char code : text) width += face.Advance(code, settings_.scale);
  return Saturated(width);
}

int Canvas::TextHeight() const { return Face().Height(settings_.scale); }

void Canvas::Text(Point at, std::string_view text) {
  const Typeface& face = Face();
  Spot next = SpotOf(at);
  if (settings_.horizontal == Horizontal::Centre) next.x -= TextWidth(text) / 2;
  if (settings_.horizontal == Horizontal::Right) next.x -= TextWidth(text);
  // Centring goes by the ascent alone, not the full height that Bottom uses.
  if (settings_.vertical == Vertical::Centre) next.y -= face.Ascent(settings_.scale) / 2;
  if (settings_.vertical == Vertical::Bottom) next.y -= TextHeight();
  const Painter pen = Pen();
  for (const char code : text) {
    face.Draw(pen, next, code, settings_.scale);
    next.x += face.Advance(code, settings_.scale);
  }
}

void Canvas::Write(std::string_view text) {
  Text(position(), text);
  // Centred or right-justified text leaves the position where it was.
  if (settings_.horizontal != Horizontal::Left) return;
  settings_.position.x = Saturated(Coordinate{position().x} + TextWidth(text));
}

const Typeface& Canvas::Face() const {
  const auto found = fonts_.find(settings_.font);
  // The bitmap font stands in for a font that is not registered, both for measuring and for
  // drawing, so the two agree.
  return found == fonts_.end() ? BitmapFont() : *found->second;
}

}  // namespace graphics
