// What the PC hands the host to show: a page of text cells or a picture of pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace host {

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kGlyphWidth = 8;
inline constexpr int kMaxGlyphHeight = 16;
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 480;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;

/// A character and its attribute: foreground in bits 0 to 3, background in 4 to 6, blinking in 7.
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;

  int Foreground() const { return attribute & 0x0F; }
  int Background() const { return (attribute >> 4) & 0x07; }
  bool Blinks() const { return (attribute & 0x80) != 0; }
  bool operator==(const Cell&) const = default;
};

/// One byte for each row of a glyph, top row first, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, kMaxGlyphHeight>;

struct Font {
  int height = kMaxGlyphHeight;
  std::array<Glyph, 256> glyphs{};

  bool operator==(const Font&) const = default;
};

struct TextCursor {
  int cell = 0;  ///< Index into the frame's cells.
  bool block = false;

  bool operator==(const TextCursor&) const = default;
};

/// The cell that the mouse pointer stands on, as it is without the pointer.
struct TextPointer {
  int cell = 0;  ///< Index into the frame's cells.
  Cell covered;

  bool operator==(const TextPointer&) const = default;
};

struct TextFrame {
  std::array<Cell, kTextRows * kTextColumns> cells{};
  Font font;
  Palette palette{};
  std::optional<TextCursor> cursor;
  /// The cells show the pointer as the mouse driver draws it; a host that cannot show its glyph
  /// shows the covered cell in a way of its own instead.
  std::optional<TextPointer> pointer;

  bool operator==(const TextFrame&) const = default;
};

/// Palette indices, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  Palette palette{};

  std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
  bool operator==(const Picture&) const = default;
};

using Frame = std::variant<TextFrame, Picture>;

/// The frame as a monitor shows it, with blinking text and the cursor either lit or dark.
Picture Render(const Frame& frame, bool blink_lit = true);

}  // namespace host
