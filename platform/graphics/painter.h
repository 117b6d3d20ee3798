// Turning shapes into pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/graphics/canvas.h"

namespace graphics {

/// Wide enough that no sum or difference of a few `int`s overflows.
using Coordinate = std::int64_t;

struct Spot {
  Coordinate x = 0;
  Coordinate y = 0;
};

constexpr Spot SpotOf(Point point) { return {point.x, point.y}; }

struct Ellipse {
  Spot centre;
  Coordinate x_radius = 0;
  Coordinate y_radius = 0;
};

/// Paints shapes with one fill, in the coordinates of one viewport.
///
/// Every shape is worked out for the visible rows and columns only, so that its size costs nothing.
class Painter {
 public:
  using Mask = std::function<bool(Spot)>;

  Painter(pc::PlanarScreen& screen, const Viewport& viewport, Fill fill);

  /// A painter that leaves alone the pixels that `mask` refuses.
  Painter Masked(Mask mask) const;

  void Bar(Spot corner, Spot opposite) const;
  void Line(Spot from, Spot to, Thickness thickness) const;
  void Outline(std::span<const Point> corners, Thickness thickness) const;
  void Outline(const Ellipse& ellipse, Thickness thickness) const;
  void Inside(std::span<const Point> corners) const;
  void Inside(const Ellipse& ellipse) const;
  void Copy(Spot top_left, const Image& image) const;

 private:
  /// The numbers from `first` to `last`; none if `last` is the smaller.
  struct Range {
    Coordinate first = 0;
    Coordinate last = 0;

    Range Within(Coordinate low, Coordinate high) const;
    Range Grown(Coordinate by) const { return {first - by, last + by}; }
  };

  void Row(Coordinate y, Coordinate left, Coordinate right) const;

  pc::PlanarScreen& screen_;
  Spot origin_;
  Range columns_;
  Range rows_;
  Fill fill_;
  Mask mask_;
};

}  // namespace graphics
