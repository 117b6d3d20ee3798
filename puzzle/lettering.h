// Shadowed, dithered text in the glyph fonts.
#pragma once

#include <span>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/pc/random.h"
#include "puzzle/glyph_font.h"
#include "puzzle/palettes.h"

namespace puzzle {

using graphics::Point;

/// A glyph's top row is nearly all `colour1`, which gives way at random to `colour2` lower down.
/// Where `colour1` steps from the colour underneath, `colour2` is the limit of that step.
struct Shading {
  Ink colour1;
  Ink colour2;
};

struct Tint {
  Shading shadow;
  Shading face;
};

inline constexpr Tint kWarm{{Ink::Plum, Ink::Maroon}, {Ink::Gold, Ink::Orange}};
inline constexpr Tint kLit{{Ink::Olive, Ink::Slate}, {Ink::Cream, Ink::Straw}};

struct TextStyle {
  const GlyphFont* font;
  Tint tint;
  int shadow_offset;  ///< Down and to the right.
  int spacing;        ///< Added after each character.
};

/// The eight ways in which the game draws a text.
inline constexpr TextStyle DrawTitle{&kTitleFont, kWarm, 2, 20};
inline constexpr TextStyle DrawTextLarge{&kFont30, kWarm, 2, 2};
inline constexpr TextStyle DrawTextLargeLit{&kFont30, kLit, 2, 2};
inline constexpr TextStyle DrawTextMedium{&kFont20, kWarm, 2, 2};
inline constexpr TextStyle DrawTextMediumLit{&kFont20, kLit, 2, 2};
inline constexpr TextStyle DrawTextMediumLitNear{&kFont20, kLit, 1, 2};
inline constexpr TextStyle DrawTextSmallLit{&kFont10, kLit, 1, 1};
inline constexpr TextStyle DrawTextSmallish{&kFont14, kWarm, 1, 1};

/// A text with its style and its pen position.
struct Label {
  std::string_view text;
  TextStyle style;
  Point at;
};

class Lettering {
 public:
  Lettering(graphics::Canvas& canvas, pc::Random& random) : canvas_(canvas), random_(random) {}

  /// The shadow, then the face. Gives the column at which the pen stopped.
  int Draw(const Label& label);
  void DrawAll(std::span<const Label> labels);

  /// One layer of a label: its text at `pen`, in `shading` alone. By the label's font this is
  /// `DrawFont10`, `DrawFont14`, `DrawFont20`, `DrawFont30` or `DrawTitleGlyphs`.
  int DrawFont(const Label& label, Point pen, Shading shading);

 private:
  void DrawGlyph(const Glyph& glyph, Point pen, Shading shading, int dither_rows);
  void PlotGlyphPixel(Point at, int row, Shading shading, int dither_rows);

  graphics::Canvas& canvas_;
  pc::Random& random_;
};

}  // namespace puzzle
