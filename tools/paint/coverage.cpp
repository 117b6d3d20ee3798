/*
 * Finds the pixels that a shape fills or that lie along its outline, testing each pixel at its
 * centre. Interior scans rows and counts windings; Border measures distances to the outline and
 * calls Interior when it has to tell the two sides apart. Both round through PixelFrom, which also
 * clips to the canvas, so they agree on which pixels an edge takes.
 */
#include "tools/paint/coverage.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace paint {
namespace {

// A float's limit held in a double, so its square in Dot stays finite and any real offset is
// shorter.
constexpr double kFar = std::numeric_limits<float>::max();
// Up and to the left, as y grows downwards. Its length is 1, which keeps `lit` from 0 to 1.
constexpr Point kTowardsLight{-0.6, -0.8};

/// The first pixel of a row or column of `count` whose centre is not before `place`.
int PixelFrom(double place, int count) {
  // The nudge settles centres that lie on an outline alike, whatever rounding came before.
  return static_cast<int>(std::fmin(std::fmax(std::ceil(place - 0.5 - 1e-6), 0), count));
}

// Starts inside out, so the first point sets both corners.
struct Bounds {
  Point low{kFar, kFar};
  Point high{-kFar, -kFar};

  void Include(std::span<const Point> points) {
    for (const Point point : points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
};

Bounds BoundsOf(const Shape& shape) {
  Bounds bounds;
  for (const Contour& contour : shape) bounds.Include(contour);
  return bounds;
}

/// The pixels of the canvas within `margin` of some bounds; right and bottom are just beyond them.
struct Box {
  // `right` and `bottom` are built from `left` and `top`, which must stay declared before them.
  // The std::max gives an empty shape an area of 0 in place of a negative one.
  Box(const Bounds& bounds, double margin, Size canvas)
      : left(PixelFrom(bounds.low.x - margin, canvas.width)),
        top(PixelFrom(bounds.low.y - margin, canvas.height)),
        right(std::max(left, PixelFrom(bounds.high.x + margin, canvas.width))),
        bottom(std::max(top, PixelFrom(bounds.high.y + margin, canvas.height))) {}

  int Index(int x, int y) const { return (y - top) * (right - left) + x - left; }
  int Area() const { return Index(left, bottom); }

  int left, top, right, bottom;
};

/// For each pixel of the box, the way to it from the nearest point of the outline within reach.
std::vector<Point> Offsets(const Shape& shape, const Box& box, double reach, Size canvas) {
  std::vector<Point> offsets(box.Area(), {kFar, 0});
  for (const Contour& contour : shape) {
    // Only the segments given are measured. Interior joins the last point to the first by itself,
    // but an outline that should close here must repeat its first point.
    for (std::size_t i = 0; i + 1 < contour.size(); ++i) {
      const Point along = contour[i + 1] - contour[i];
      const double squared = Dot(along, along);
      // A repeated point has no direction, and would divide by zero below.
      if (squared == 0) continue;
      Bounds bounds;
      bounds.Include(std::span(contour).subspan(i, 2));
      const Box near(bounds, reach, canvas);
      for (int y = near.top; y < near.bottom; ++y) {
        for (int x = near.left; x < near.right; ++x) {
          Point offset = Point{x + 0.5, y + 0.5} - contour[i];
          // The clamp stops at the segment's ends: from (0, 0) to (10, 0), the centre (12.5, 1.5)
          // is measured from (10, 0) and gets the offset (2.5, 1.5).
          offset = offset - along * std::clamp(Dot(offset, along) / squared, 0.0, 1.0);
          Point& best = offsets[box.Index(x, y)];
          if (Dot(offset, offset) < Dot(best, best)) best = offset;
        }
      }
    }
  }
  return offsets;
}

}  // namespace

Coverage Interior(const Shape& shape, Size canvas) {
  // For each row: the pixels at which the winding number changes, and by how much.
  std::vector<std::vector<std::pair<int, int>>> crossings(canvas.height);
  for (const Contour& contour : shape) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const Point a = contour[i];
      const Point b = contour[(i + 1) % contour.size()];
      // Rows run from one end's PixelFrom up to but not including the other's, so a corner shared
      // by two edges is not counted twice in a row. A level edge gets no rows, so the division by
      // b.y - a.y is never by zero.
      const int end = PixelFrom(std::max(a.y, b.y), canvas.height);
      for (int y = PixelFrom(std::min(a.y, b.y), canvas.height); y < end; ++y) {
        const double x = a.x + (b.x - a.x) * (y + 0.5 - a.y) / (b.y - a.y);
        crossings[y].emplace_back(PixelFrom(x, canvas.width), a.y < b.y ? 1 : -1);
      }
    }
  }
  const Bounds bounds = BoundsOf(shape);
  Coverage coverage;
  for (int y = 0; y < canvas.height; ++y) {
    const float t = (y + 0.5 - bounds.low.y) / (bounds.high.y - bounds.low.y);
    std::ranges::sort(crossings[y]);
    int x = 0;
    int winding = 0;
    for (const auto& [next, change] : crossings[y]) {
      // Any winding but 0 is filled: contours that overlap in the same direction stay solid, and
      // an opposite one inside cuts a hole. Crossings left of the canvas are clipped to column 0
      // and still count.
      for (; winding != 0 && x < next; ++x) coverage.push_back({x, y, t});
      x = next;
      winding += change;
    }
  }
  return coverage;
}

Coverage Border(const Shape& shape, Size canvas, double reach, Side side) {
  const Box box(BoundsOf(shape), reach, canvas);
  const std::vector<Point> offsets = Offsets(shape, box, reach, canvas);
  std::vector<bool> inside(box.Area());
  // For Side::Both the flags stay false, and the test below then passes pixels on either side.
  if (side != Side::Both) {
    for (const Covered& pixel : Interior(shape, canvas)) inside[box.Index(pixel.x, pixel.y)] = true;
  }
  Coverage coverage;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const int index = box.Index(x, y);
      const double distance = Length(offsets[index]);
      if (distance > reach || inside[index] != (side == Side::Inside)) continue;
      // The lower limit covers a centre right on the outline, which gets a `lit` of 0.5.
      const double facing = Dot(offsets[index], kTowardsLight) / std::max(distance, 1e-9);
      // Offsets point out of the shape on the outside and into it on the inside, hence the change
      // of sign. Along a level top edge both sides get (1 + 0.8) / 2 = 0.9.
      const float lit = (1 + (inside[index] ? -facing : facing)) / 2;
      coverage.push_back({x, y, static_cast<float>(distance / reach), lit});
    }
  }
  return coverage;
}

}  // namespace paint
