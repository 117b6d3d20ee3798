// Fonts of strokes, fitted to the pixels at whatever scale they are drawn.
//
// Rounding each point on its own would make letters lopsided and their spacing uneven. Instead the
// ink and the spaces beside it each get a whole number of pixels, and a point is measured from the
// nearer edge of the ink, so that a symmetrical letter stays so.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/graphics/typeface.h"

namespace graphics {
namespace {

constexpr int kUnitsPerPixel = 10;
constexpr int kCodes = 256;
constexpr int kLargestNumber = 1000;

using Stroke = std::vector<Point>;

struct Glyph {
  int before = 0;
  int width = 0;
  int after = 0;
  bool needs_middle = false;  ///< A point lies midway across, as in "m", "T" and "V".
  std::vector<Stroke> strokes;
};

int Pixels(double units, Ratio ratio) {
  return static_cast<int>(
      std::lround(units * ratio.numerator / (ratio.denominator * kUnitsPerPixel)));
}

/// From the leftmost column of ink to the rightmost.
int InkPixels(const Glyph& glyph, Ratio ratio) {
  return glyph.needs_middle ? 2 * Pixels(glyph.width / 2.0, ratio) : Pixels(glyph.width, ratio);
}

int Column(const Glyph& glyph, int x, Ratio ratio) {
  const int ink = InkPixels(glyph, ratio);
  if (2 * x <= glyph.width) return Pixels(x, ratio);
  return ink - Pixels(glyph.width - x, ratio);
}

/// Hands out the numbers of a text. After one that is missing or out of range it gives only zeros.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : rest_(text) {}

  int Next(int low = -kLargestNumber, int high = kLargestNumber) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    int value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    rest_.remove_prefix(end - rest_.data());
    good_ = good_ && error == std::errc() && value >= low && value <= high;
    return good_ ? value : 0;
  }
  bool good() const { return good_; }

 private:
  std::string_view rest_;
  bool good_ = true;
};

Glyph ReadGlyph(Numbers& numbers) {
  Glyph glyph = {.before = numbers.Next(), .width = numbers.Next(0), .after = numbers.Next()};
  glyph.strokes.resize(numbers.Next(0));
  for (Stroke& stroke : glyph.strokes) {
    stroke.resize(numbers.Next(2));
    for (Point& point : stroke) {
      point = {numbers.Next(0, glyph.width), numbers.Next()};
      if (2 * point.x == glyph.width) glyph.needs_middle = true;
    }
  }
  return glyph;
}

class StrokedFont : public Typeface {
 public:
  explicit StrokedFont(Numbers& numbers) : ascent_(numbers.Next(0)), descent_(numbers.Next(0)) {
    for (int count = numbers.Next(1, kCodes); count > 0; --count) {
      const int code = numbers.Next(0, kCodes - 1);
      glyphs_[code] = ReadGlyph(numbers);
    }
  }

  int Ascent(const TextScale& scale) const override { return Pixels(ascent_, scale.height); }
  int Height(const TextScale& scale) const override {
    return Ascent(scale) + Pixels(descent_, scale.height);
  }

  int Advance(std::uint8_t code, const TextScale& scale) const override {
    const Glyph& glyph = glyphs_[code];
    return Pixels(glyph.before, scale.width) + InkPixels(glyph, scale.width) +
           Pixels(glyph.after, scale.width);
  }

  void Draw(const Painter& pen, Spot top_left, std::uint8_t code,
            const TextScale& scale) const override {
    const Glyph& glyph = glyphs_[code];
    const Coordinate left = top_left.x + Pixels(glyph.before, scale.width);
    const Coordinate baseline = top_left.y + Ascent(scale);
    const auto place = [&](Point point) {
      return Spot{left + Column(glyph, point.x, scale.width),
                  baseline - Pixels(point.y, scale.height)};
    };
    for (const Stroke& stroke : glyph.strokes) {
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        pen.Line(place(stroke[i - 1]), place(stroke[i]), Thickness::Thin);
      }
    }
  }

 private:
  int ascent_;
  int descent_;
  std::array<Glyph, kCodes> glyphs_;  ///< One that the font lacks has no ink and no width.
};

}  // namespace

std::unique_ptr<Typeface> ReadStrokedFont(std::string_view data) {
  Numbers numbers(data);
  auto font = std::make_unique<StrokedFont>(numbers);
  if (!numbers.good()) return nullptr;
  return font;
}

}  // namespace graphics
