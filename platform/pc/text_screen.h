// The text adapter: 80 x 25 cells, a cursor and a font.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/frame.h"
#include "platform/pc/colour.h"

namespace pc {

using host::Cell;

/// A cell's place. Rows count from 1 to 25 and columns from 1 to 80.
struct Position {
  int row = 1;
  int column = 1;

  bool operator==(const Position&) const = default;
};

/// A rectangle of cells: its top left cell and its size.
struct Area {
  int row = 1;
  int column = 1;
  int rows = host::kTextRows;
  int columns = host::kTextColumns;

  constexpr bool Contains(Position at) const {
    return at.row >= row && at.row < row + rows && at.column >= column &&
           at.column < column + columns;
  }
  bool operator==(const Area&) const = default;
};

inline constexpr Area kWholeScreen;

constexpr std::uint8_t Attribute(Colour foreground, Colour background, bool blinking = false) {
  return (blinking ? 0x80 : 0) | (Number(background) & 7) << 4 | Number(foreground);
}

enum class CursorShape { Hidden, Underline, Block };

/// Whatever lies off the screen is cut away: writing there does nothing, reading gives a blank.
class TextScreen {
 public:
  /// A blank screen in the adapter's own font of 14 or 16 rows.
  explicit TextScreen(int glyph_height);

  Cell At(Position at) const;
  void Put(Position at, Cell cell);
  void Fill(Area area, Cell cell);

  /// Moves an area's content up by `lines`, or down when negative, and blanks the lines set free
  /// in `attribute`. With 0 lines it blanks the whole area.
  void Scroll(Area area, int lines, std::uint8_t attribute);

  /// Replaces the glyphs from `first` on by pictures of `height` bytes each.
  void LoadGlyphs(std::uint8_t first, int height, std::span<const std::uint8_t> pictures);
  void RestoreFont();

  host::TextFrame Frame(const host::Palette& palette) const;

  Position cursor;
  CursorShape cursor_shape = CursorShape::Underline;

 private:
  std::array<Cell, host::kTextRows * host::kTextColumns> cells_{};
  host::Font font_;
};

}  // namespace pc
