// The 8 x 8 font, which is magnified pixel by pixel.
#include "platform/graphics/typeface.h"

namespace graphics {
namespace {

// Draws a character as a grid of square blocks, one for each set bit of its glyph. Every character
// takes the same square, so ascent, height and advance are all equal.
class Bitmap : public Typeface {
 public:
  int Ascent(const TextScale& scale) const override { return Height(scale); }
  int Height(const TextScale& scale) const override { return kBitmapSide * scale.size; }
  int Advance(std::uint8_t, const TextScale& scale) const override { return Height(scale); }

  void Draw(const Painter& pen, Spot top_left, std::uint8_t code,
            const TextScale& scale) const override {
    const int size = scale.size;
    for (int row = 0; row < kBitmapSide; ++row) {
      for (int column = 0; column < kBitmapSide; ++column) {
        // The shift comes before the `&`: column 0 tests the highest bit, which is the leftmost
        // pixel.
        if ((kBitmapGlyphs[code][row] & 0x80 >> column) == 0) continue;
        const Spot corner = {top_left.x + column * size, top_left.y + row * size};
        // Bar includes both corners: at size 3, a block from x = 10 ends at 12.
        pen.Bar(corner, {corner.x + size - 1, corner.y + size - 1});
      }
    }
  }
};

}  // namespace

const Typeface& BitmapFont() {
  static const Bitmap font;
  return font;
}

}  // namespace graphics
