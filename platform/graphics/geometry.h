// Places on the screen: x grows to the right, y downwards.
#pragma once

namespace graphics {

struct Point {
  int x = 0;
  int y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

/// All four edges belong to the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr Point TopLeft() const { return {left, top}; }
  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreen = {0, 0, 639, 479};

}  // namespace graphics
