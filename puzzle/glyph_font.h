// The game's own fonts, whose glyphs are strings of "0" and "1".
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace puzzle {

/// A glyph string begins with the left column, top row, right column and bottom row of its box,
/// counted from the pen and each added to the letter "a". The box's pixels follow row by row, and
/// run on through further strings after every 251.
struct Glyph {
  static constexpr int kHeaderLength = 4;
  static constexpr int kPixelsPerString = 251;
  static constexpr int kZero = 'a';

  int Left() const { return Header(0); }
  int Top() const { return Header(1); }
  int Right() const { return Header(2); }
  int Bottom() const { return Header(3); }
  int Header(int index) const { return static_cast<unsigned char>(strings[0][index]) - kZero; }

  char character = 0;
  std::array<std::string_view, 4> strings;
};

/// The glyphs of the five fonts. The build defines these.
std::span<const Glyph> Font10Glyphs();
std::span<const Glyph> Font14Glyphs();
std::span<const Glyph> Font20Glyphs();
std::span<const Glyph> Font30Glyphs();
std::span<const Glyph> TitleGlyphs();

struct GlyphFont {
  /// Null for a character that the font lacks.
  const Glyph* Find(char character) const;
  /// How far a character moves the pen, without any spacing, where `last` is the latest glyph of
  /// the text up to and including it. Nothing if it takes no room and gets no spacing either.
  std::optional<int> Advance(char character, const Glyph* last) const;

  std::span<const Glyph> (*glyphs)() = nullptr;
  int digit_advance = 0;
  std::optional<int> space_advance;
  /// Whether a character without a glyph is as wide as the last one that had one.
  bool repeats_advance = false;
  /// Over how many rows a glyph shades from its first colour to its second.
  int dither_rows = 10;
};

inline constexpr GlyphFont kFont10{
    .glyphs = Font10Glyphs, .digit_advance = 5, .repeats_advance = true};
inline constexpr GlyphFont kFont14{
    .glyphs = Font14Glyphs, .digit_advance = 5, .space_advance = 5, .repeats_advance = true};
inline constexpr GlyphFont kFont20{.glyphs = Font20Glyphs, .digit_advance = 10, .space_advance = 6};
inline constexpr GlyphFont kFont30{
    .glyphs = Font30Glyphs, .digit_advance = 14, .space_advance = 12};
inline constexpr GlyphFont kTitleFont{.glyphs = TitleGlyphs, .dither_rows = 40};

}  // namespace puzzle
