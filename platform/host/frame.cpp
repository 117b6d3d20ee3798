/*
 * Turns a frame into a picture: a text frame is drawn cell by cell, from glyph rows that `LitRows`
 * has adjusted, and a frame that is a picture already is returned as it is. Blinking characters
 * and the cursor share one phase, `blink_lit`.
 */
#include "platform/host/frame.h"

namespace host {
namespace {

/// The rows of a cell's glyph as they are lit, with the cursor and the blinking applied.
Glyph LitRows(const TextFrame& frame, int index, bool blink_lit) {
  const Cell cell = frame.cells[index];
  Glyph rows = cell.Blinks() && !blink_lit ? Glyph{} : frame.font.glyphs[cell.character];
  if (blink_lit && frame.cursor && frame.cursor->cell == index) {
    // With a height of 16 a block covers rows 1 to 14 and a line cursor rows 13 and 14. Those rows
    // are lit in full, which hides the glyph there.
    const int last = frame.font.height - 2;
    for (int row = frame.cursor->block ? 1 : last - 1; row <= last; ++row) rows[row] = 0xFF;
  }
  return rows;
}

Picture RenderText(const TextFrame& frame, bool blink_lit) {
  const int height = frame.font.height;
  Picture picture{kTextColumns * kGlyphWidth, kTextRows * height, {}, frame.palette};
  picture.pixels.resize(picture.width * picture.height);
  for (int index = 0; index < kTextRows * kTextColumns; ++index) {
    const Cell cell = frame.cells[index];
    const Glyph rows = LitRows(frame, index, blink_lit);
    const int top = index / kTextColumns * height;
    const int left = index % kTextColumns * kGlyphWidth;
    for (int y = 0; y < height; ++y) {
      std::uint8_t* pixel = &picture.pixels[(top + y) * picture.width + left];
      for (int x = 0; x < kGlyphWidth; ++x) {
        // The shift binds tighter than `&`, so x = 0 tests bit 7.
        pixel[x] = (rows[y] & 0x80 >> x) != 0 ? cell.Foreground() : cell.Background();
      }
    }
  }
  return picture;
}

}  // namespace

Picture Render(const Frame& frame, bool blink_lit) {
  if (const auto* text = std::get_if<TextFrame>(&frame)) return RenderText(*text, blink_lit);
  return std::get<Picture>(frame);
}

}  // namespace host
