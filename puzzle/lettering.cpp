/*
 * Draws a label in two passes, the shadow first so that the face covers it. `DrawFont` carries the
 * pen along the text, `DrawGlyph` turns a glyph's strings into positions, and `PlotGlyphPixel`
 * colours each one, by a random choice of two inks or by stepping the colour already there.
 */
#include "puzzle/lettering.h"

#include <algorithm>
#include <array>

namespace puzzle {
namespace {

/// The colour that one of the stepping inks makes of `old`. Its sum is that of a byte.
pc::Colour Stepped(pc::Colour old, Shading shading) {
  static constexpr std::array kSteps = {-1, 1, -2, 2, -4, 4};
  // The table follows the order of the inks from `OneDarker` on. `PlotGlyphPixel` keeps other inks
  // away, which would index outside it.
  const int step = kSteps[static_cast<int>(shading.colour1) - static_cast<int>(Ink::OneDarker)];
  // Wraps round: 0 less 1 is 255, and `max` then leaves it at 255.
  const int sum = (pc::Number(old) + step) & 0xFF;
  const int limit = static_cast<int>(shading.colour2);
  return pc::ColourOf(step < 0 ? std::max(sum, limit) : std::min(sum, limit));
}

}  // namespace

int Lettering::Draw(const Label& label) {
  const TextStyle& style = label.style;
  DrawFont(label, label.at + Point{style.shadow_offset, style.shadow_offset}, style.tint.shadow);
  return DrawFont(label, label.at, style.tint.face);
}

void Lettering::DrawAll(std::span<const Label> labels) {
  for (const Label& label : labels) Draw(label);
}

int Lettering::DrawFont(const Label& label, Point pen, Shading shading) {
  const GlyphFont& font = *label.style.font;
  const Glyph* last = nullptr;
  for (const char character : label.text) {
    if (const Glyph* glyph = font.Find(character)) {
      DrawGlyph(*glyph, pen, shading, font.dither_rows);
      last = glyph;
    }
    // Also runs for a character without a glyph, with `last` unchanged, as some fonts repeat that
    // width.
    if (const auto advance = font.Advance(character, last)) pen.x += *advance + label.style.spacing;
  }
  return pen.x;
}

void Lettering::DrawGlyph(const Glyph& glyph, Point pen, Shading shading, int dither_rows) {
  const Point corner = pen + Point{glyph.Left(), glyph.Top()};
  const int width = glyph.Right() - glyph.Left() + 1;
  // Starts at -4, so the header is counted but not drawn. The count runs on from string to string.
  int index = -Glyph::kHeaderLength;
  for (const std::string_view string : glyph.strings) {
    for (const char pixel : string) {
      if (index >= 0 && pixel == '1') {
        // In a box 6 wide, index 14 is column 2 of row 2.
        const Point offset{index % width, index / width};
        PlotGlyphPixel(corner + offset, offset.y, shading, dither_rows);
      }
      ++index;
    }
  }
}

void Lettering::PlotGlyphPixel(Point at, int row, Shading shading, int dither_rows) {
  if (shading.colour1 < Ink::OneDarker) {
    // Over 10 dither rows, row 0 takes `colour1` 9 times in 10, row 5 takes it 4 times, and row 9
    // and those below never.
    const Ink ink = row < random_.Below(dither_rows) ? shading.colour1 : shading.colour2;
    canvas_.PutPixel(at, pc::ColourOf(static_cast<int>(ink)));
  } else if (shading.colour1 <= Ink::FourLighter) {
    canvas_.PutPixel(at, Stepped(canvas_.Pixel(at), shading));
  }
}

}  // namespace puzzle
