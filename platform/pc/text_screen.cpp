/*
 * Holds the cells in one array, row after row, and turns places counted from 1 into indexes.
 * Single places are checked against the screen and areas are cut to it, so that no index leaves
 * the array. The font is separate state, and a frame takes a copy of both.
 */
#include "platform/pc/text_screen.h"

#include <algorithm>

#include "platform/pc/adapter_fonts.h"

namespace pc {
namespace {

int IndexOf(Position at) { return (at.row - 1) * host::kTextColumns + at.column - 1; }

// An area from row -1 with 4 rows becomes row 1 with 2. One wholly outside gets a size of zero or
// less, which the callers' loops skip.
Area OnScreen(Area area) {
  const int row = std::max(area.row, 1);
  const int column = std::max(area.column, 1);
  return {row, column, std::min(area.row + area.rows, host::kTextRows + 1) - row,
          std::min(area.column + area.columns, host::kTextColumns + 1) - column};
}

const host::Font& OwnFont(int height) { return height == kFont14.height ? kFont14 : kFont16; }

}  // namespace

TextScreen::TextScreen(int glyph_height) : font_(OwnFont(glyph_height)) {}

Cell TextScreen::At(Position at) const {
  return kWholeScreen.Contains(at) ? cells_[IndexOf(at)] : Cell{};
}

void TextScreen::Put(Position at, Cell cell) {
  if (kWholeScreen.Contains(at)) cells_[IndexOf(at)] = cell;
}

void TextScreen::Fill(Area area, Cell cell) {
  area = OnScreen(area);
  for (int row = area.row; row < area.row + area.rows; ++row) {
    for (int column = area.column; column < area.column + area.columns; ++column) {
      cells_[IndexOf({row, column})] = cell;
    }
  }
}

void TextScreen::Scroll(Area area, int lines, std::uint8_t attribute) {
  area = OnScreen(area);
  // The move reads from a copy, as blanking wipes the area first. Scrolling rows 5 to 9 up by 2
  // fills row 5 from row 7, while rows 8 and 9 have their source outside the area and stay blank.
  const auto before = cells_;
  Fill(area, {' ', attribute});
  if (lines == 0) return;
  for (int row = area.row; row < area.row + area.rows; ++row) {
    for (int column = area.column; column < area.column + area.columns; ++column) {
      const Position source{row + lines, column};
      if (area.Contains(source)) cells_[IndexOf({row, column})] = before[IndexOf(source)];
    }
  }
}

void TextScreen::LoadGlyphs(std::uint8_t first, int height,
                            std::span<const std::uint8_t> pictures) {
  if (height < 1 || height > host::kMaxGlyphHeight) return;
  for (std::size_t code = first; code < font_.glyphs.size() && std::ssize(pictures) >= height;
       ++code) {
    // A picture shorter than the one before must not leave old rows below it.
    font_.glyphs[code] = {};
    std::ranges::copy(pictures.first(height), font_.glyphs[code].begin());
    pictures = pictures.subspan(height);
  }
}

// Loading glyphs leaves the font's height alone, so it still tells which own font to take.
void TextScreen::RestoreFont() { font_ = OwnFont(font_.height); }

host::TextFrame TextScreen::Frame(const host::Palette& palette) const {
  host::TextFrame frame{cells_, font_, palette};
  if (cursor_shape != CursorShape::Hidden && kWholeScreen.Contains(cursor)) {
    frame.cursor = {IndexOf(cursor), cursor_shape == CursorShape::Block};
  }
  return frame;
}

}  // namespace pc
