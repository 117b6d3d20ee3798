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

inline constexpr TextStyle kTitle{&kTitleFont, kWarm, 2, 20};
inline constexpr TextStyle kTextLarge{&kFont30, kWarm, 2, 2};
inline constexpr TextStyle kTextLargeLit{&kFont30, kLit, 2, 2};
inline constexpr TextStyle kTextMedium{&kFont20, kWarm, 2, 2};
inline constexpr TextStyle kTextMediumLit{&kFont20, kLit, 2, 2};
inline constexpr TextStyle kTextMediumLitNear{&kFont20, kLit, 1, 2};
inline constexpr TextStyle kTextSmallLit{&kFont10, kLit, 1, 1};
inline constexpr TextStyle kTextSmallish{&kFont14, kWarm, 1, 1};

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

  /// One layer of a label: its text at `pen`, in `shading` alone.
  int DrawLayer(const Label& label, Point pen, Shading shading);

 private:
  void DrawGlyph(const Glyph& glyph, Point pen, Shading shading, int dither_rows);
  void PlotGlyphPixel(Point at, int row, Shading shading, int dither_rows);

  graphics::Canvas& canvas_;
  pc::Random& random_;
};

}  // namespace puzzle
