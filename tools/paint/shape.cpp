/*
 * Does the arithmetic of transforms and turns round shapes and curves into points joined by
 * straight lines. Ellipse and Rectangle both come from Rounded, and Extend flattens the curves of
 * paths and letters.
 */
#include "tools/paint/shape.h"

namespace paint {
namespace {

constexpr int kCurveSteps = 10;
constexpr int kQuarterSteps = 18;

double Determinant(const Transform& transform) {
  return transform.across.x * transform.down.y - transform.across.y * transform.down.x;
}

/// Four quarters of an ellipse, pulled apart by `gap` on each side of the centre.
Contour Rounded(Point centre, Point gap, Point radii) {
  Contour contour;
  int quarter = 0;
  // The corners come in the order of the growing angle, so each quarter's end is joined to the
  // next one's start by a straight side. Without a gap the two points coincide.
  for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
    for (int step = 0; step <= kQuarterSteps; ++step) {
      const double angle = (quarter + 1.0 * step / kQuarterSteps) * 90 * kDegree;
      contour.push_back(centre + Point{side.x * gap.x + radii.x * std::cos(angle),
                                       side.y * gap.y + radii.y * std::sin(angle)});
    }
    ++quarter;
  }
  contour.push_back(contour.front());
  return contour;
}

}  // namespace

Transform Transform::operator*(const Transform& inner) const {
  // Applying a transform adds its origin, which must come off again for the axes because they are
  // directions.
  return {(*this)(inner.across) - origin, (*this)(inner.down) - origin, (*this)(inner.origin)};
}

Transform Transform::Inverse() const {
  const double factor = 1 / Determinant(*this);
  Transform inverse{Point{down.y, -across.y} * factor, Point{-down.x, across.x} * factor};
  // The inverse's own origin is still 0 here, so this call only undoes the axes. A move by (5, 0)
  // gives (-5, 0).
  inverse.origin = inverse(origin) * -1;
  return inverse;
}

double Transform::Magnification() const { return std::sqrt(std::abs(Determinant(*this))); }

Contour Ellipse(Point centre, Point radii) { return Rounded(centre, {}, radii); }

Contour Rectangle(Point corner, Point size, double radius) {
  const Point radii{radius, radius};
  // For a size of 10 by 6 and radius 2 the gap is (3, 1), and the right edge lies at 5 + 3 + 2 =
  // 10.
  return Rounded(corner + size * 0.5, size * 0.5 - radii, radii);
}

void Extend(Contour& contour, const std::vector<Point>& controls) {
  // A copy, because push_back may move the contour's points. The contour must not be empty.
  const Point start = contour.back();
  const int steps = controls.size() == 1 ? 1 : kCurveSteps;
  for (int step = 1; step <= steps; ++step) {
    std::vector<Point> points = controls;
    points.insert(points.begin(), start);
    // Each pass moves every point towards its neighbour until one is left, by de Casteljau's
    // method. Halfway along (0, 0), (4, 4), (8, 0) the passes give (2, 2), (6, 2) and then (4, 2).
    for (; points.size() > 1; points.pop_back()) {
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        points[i] = points[i] + (points[i + 1] - points[i]) * (1.0 * step / steps);
      }
    }
    contour.push_back(points[0]);
  }
}

}  // namespace paint
