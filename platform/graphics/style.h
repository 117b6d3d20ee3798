// How lines, fills and texts look.
#pragma once

#include "platform/pc/colour.h"

namespace graphics {

/// The value is the width in pixels.
enum class Thickness { Thin = 1, Thick = 3 };

/// Between the dots of `CloseDot` lies black.
enum class Pattern { Solid, CloseDot };

struct Fill {
  pc::Colour colour = pc::Colour::White;
  Pattern pattern = Pattern::Solid;

  bool operator==(const Fill&) const = default;
};

/// All but `Bitmap`, whose characters are 8 x 8 pixels, are drawn with strokes.
enum class Font {
  Bitmap = 0,
  Triplex = 1,
  Small = 2,
  SansSerif = 3,
  Gothic = 4,
  Simplex = 6,
  TripleScript = 7,
};

struct Ratio {
  int numerator = 1;
  int denominator = 1;

  bool operator==(const Ratio&) const = default;
};

/// Stroked fonts follow the ratios, the bitmap font only the size.
struct TextScale {
  int size = 1;
  Ratio width;
  Ratio height;
};

/// Which part of a text lies at the point where it is drawn. The vertical centre is halfway
/// between the top of the line and its baseline.
enum class Horizontal { Left, Centre, Right };
enum class Vertical { Top, Centre, Bottom };

}  // namespace graphics
