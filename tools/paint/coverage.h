// Which pixels a shape covers, and how each of them lies to its outline.
#pragma once

#include <vector>

#include "tools/paint/shape.h"

namespace paint {

/// A pixel is covered when its centre is.
struct Covered {
  int x = 0;
  int y = 0;
  float t = 0;    ///< How far through the covered area it lies, from 0 to 1.
  float lit = 0;  ///< 1 where the nearest outline faces the top left, 0 where it faces away.
};

using Coverage = std::vector<Covered>;

struct Size {
  int width = 0;
  int height = 0;
};

enum class Side { Inside, Outside, Both };

/// The pixels that the contours wind round; t goes from the shape's top to its bottom.
Coverage Interior(const Shape& shape, Size canvas);

/// The pixels within `reach` of the outline; t goes from the outline to that distance.
Coverage Border(const Shape& shape, Size canvas, double reach, Side side);

}  // namespace paint
