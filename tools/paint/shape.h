// Points, transforms and outlines.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace paint {

inline constexpr double kDegree = std::numbers::pi / 180;

struct Point {
  double x = 0;
  double y = 0;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Length(Point a) { return std::sqrt(Dot(a, a)); }

/// Where the two axes and the origin go.
struct Transform {
  Point across{1, 0};
  Point down{0, 1};
  Point origin;

  Point operator()(Point point) const { return across * point.x + down * point.y + origin; }
  /// The transform that applies `inner` and then this one.
  Transform operator*(const Transform& inner) const;
  Transform Inverse() const;
  /// How much longer it makes a length, on the average.
  double Magnification() const;
};

/// Points joined by straight lines. A closed contour ends on its first point.
using Contour = std::vector<Point>;
using Shape = std::vector<Contour>;

Contour Ellipse(Point centre, Point radii);
Contour Rectangle(Point corner, Point size, double radius);

/// Goes on from the contour's last point along a Bézier curve of any degree. The last of
/// `controls` is where it ends, so one alone makes a straight line.
void Extend(Contour& contour, const std::vector<Point>& controls);

}  // namespace paint
