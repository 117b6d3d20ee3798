// Turning shapes into pixels.
#include "platform/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace graphics {
namespace {

/// How far a line reaches to either side of its middle.
Coordinate Reach(Thickness thickness) { return static_cast<int>(thickness) / 2; }

/// `length` x `part` / `whole`, to the nearest whole number. The product may exceed 64 bits.
Coordinate Share(Coordinate length, Coordinate part, Coordinate whole) {
  // A line whose ends coincide comes here with nothing to divide by.
  if (whole == 0) return 0;
  // Halves round away from zero, 2.5 to 3 and -2.5 to -3, so a line leaning left mirrors one
  // leaning right.
  return std::llround(static_cast<double>(length) * static_cast<double>(part) /
                      static_cast<double>(whole));
}

/// How far the ellipse reaches sideways, `rise` rows from its centre; -1 beyond its top or bottom.
Coordinate HalfWidth(Coordinate x_radius, Coordinate y_radius, Coordinate rise) {
  // Taking a thick line's reach from a small radius can make it negative. As `rise` is at least 0,
  // the second test covers a negative `y_radius` too.
  if (x_radius < 0 || rise > y_radius) return -1;
  // The extra half keeps the sine below 1 even in the top row, so that row still has some width.
  // With both radii 2, the rows 0, 1 and 2 from the centre reach 2, 2 and 1 pixels sideways.
  const double sine = static_cast<double>(rise) / (static_cast<double>(y_radius) + 0.5);
  return static_cast<Coordinate>((static_cast<double>(x_radius) + 0.5) *
                                 std::sqrt(1 - sine * sine));
}

/// Every fourth pixel of every other row, staggered. It is tied to the screen, so that fills which
/// meet join up.
bool IsCloseDot(int x, int y) { return y % 2 == 0 && (x + y) % 4 == 0; }

}  // namespace

Painter::Range Painter::Range::Within(Coordinate low, Coordinate high) const {
  return {std::max(first, low), std::min(last, high)};
}

// `columns_` and `rows_` hold the visible part in viewport coordinates: without clipping, an
// origin at (100, 50) gives -100 to 539 and -50 to 429. They are computed from `origin_`, which
// must therefore stay declared before them.
Painter::Painter(pc::PlanarScreen& screen, const Viewport& viewport, Fill fill)
    : screen_(screen),
      origin_(SpotOf(viewport.area.TopLeft())),
      columns_{-origin_.x, kScreen.right - origin_.x},
      rows_{-origin_.y, kScreen.bottom - origin_.y},
      fill_(fill) {
  if (!viewport.clip) return;
  columns_ = columns_.Within(0, viewport.area.right - origin_.x);
  rows_ = rows_.Within(0, viewport.area.bottom - origin_.y);
}

Painter Painter::Masked(Mask mask) const {
  Painter masked = *this;
  masked.mask_ = std::move(mask);
  return masked;
}

void Painter::Bar(Spot corner, Spot opposite) const {
  const auto [left, right] = std::minmax(corner.x, opposite.x);
  const Range rows = rows_.Within(std::min(corner.y, opposite.y), std::max(corner.y, opposite.y));
  for (Coordinate y = rows.first; y <= rows.last; ++y) Row(y, left, right);
}

void Painter::Line(Spot from, Spot to, Thickness thickness) const {
  // Always downwards: then a line and its mirror image round alike, and a "V" is symmetrical.
  if (from.y > to.y) std::swap(from, to);
  const Coordinate across = to.x - from.x;
  const Coordinate down = to.y - from.y;
  const Coordinate reach = Reach(thickness);
  const auto dab = [&](Coordinate x, Coordinate y) {
    Bar({x - reach, y - reach}, {x + reach, y + reach});
  };
  // Steps along the longer axis, so that neighbouring dabs leave no gap. From (0, 0) to (4, 2) the
  // columns 0 to 4 get the rows 0, 1, 1, 2, 2.
  if (down > std::abs(across)) {
    // A dab whose middle is just out of view may still reach into it, hence the grown range; `Bar`
    // cuts off what stays outside.
    const Range rows = rows_.Grown(reach).Within(from.y, to.y);
    for (Coordinate y = rows.first; y <= rows.last; ++y) {
      dab(from.x + Share(across, y - from.y, down), y);
    }
  } else {
    const Range columns =
        columns_.Grown(reach).Within(std::min(from.x, to.x), std::max(from.x, to.x));
    for (Coordinate x = columns.first; x <= columns.last; ++x) {
      dab(x, from.y + Share(down, x - from.x, across));
    }
  }
}

void Painter::Outline(std::span<const Point> corners, Thickness thickness) const {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Line(SpotOf(corners[i]), SpotOf(corners[(i + 1) % corners.size()]), thickness);
  }
}

void Painter::Outline(const Ellipse& ellipse, Thickness thickness) const {
  const Spot centre = ellipse.centre;
  const Coordinate reach = Reach(thickness);
  const auto innermost = [&](Coordinate rise) {
    return HalfWidth(ellipse.x_radius - reach, ellipse.y_radius - reach, rise);
  };
  for (Coordinate y = rows_.first; y <= rows_.last; ++y) {
    const Coordinate rise = std::abs(y - centre.y);
    const Coordinate outer = HalfWidth(ellipse.x_radius + reach, ellipse.y_radius + reach, rise);
    // Far enough inwards to meet the next row, which leaves no gap where the curve is flat.
    const Coordinate inner =
        std::max<Coordinate>(0, std::min(innermost(rise), innermost(rise + 1) + 1));
    // Beyond the top or bottom `outer` is -1 and `inner` 0, so both runs are empty. Where only the
    // hollow has ended, `inner` is 0 and the runs meet in the middle.
    Row(y, centre.x - outer, centre.x - inner);
    Row(y, centre.x + inner, centre.x + outer);
  }
}

void Painter::Inside(std::span<const Point> corners) const {
  std::vector<Coordinate> crossings;
  for (Coordinate y = rows_.first; y <= rows_.last; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      Spot from = SpotOf(corners[i]);
      Spot to = SpotOf(corners[(i + 1) % corners.size()]);
      if (from.y > to.y) std::swap(from, to);
      // The lower end does not count, so a corner between two descending edges is crossed once,
      // level edges are skipped, and the crossings come in pairs. A square from (0, 0) to (4, 4)
      // fills columns 0 to 4 of rows 0 to 3.
      if (y < from.y || y >= to.y) continue;
      crossings.push_back(from.x + Share(to.x - from.x, y - from.y, to.y - from.y));
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 1; i < crossings.size(); i += 2) Row(y, crossings[i - 1], crossings[i]);
  }
}

void Painter::Inside(const Ellipse& ellipse) const {
  const auto [centre, x_radius, y_radius] = ellipse;
  for (Coordinate y = rows_.first; y <= rows_.last; ++y) {
    const Coordinate half = HalfWidth(x_radius, y_radius, std::abs(y - centre.y));
    Row(y, centre.x - half, centre.x + half);
  }
}

void Painter::Copy(Spot top_left, const Image& image) const {
  const Range rows = rows_.Within(top_left.y, top_left.y + image.height() - 1);
  const Range columns = columns_.Within(top_left.x, top_left.x + image.width() - 1);
  // Without this an image wholly to one side of the view would ask `subspan` for a negative
  // length.
  if (columns.first > columns.last) return;
  std::vector<std::uint8_t> row;
  for (Coordinate y = rows.first; y <= rows.last; ++y) {
    image.UnpackRow(y - top_left.y, row);
    // Goes past `Row`, so neither the fill nor a mask affects an image. If it lies at x = -3 and
    // the view starts at 0, its first three numbers are skipped.
    screen_.WriteRow(
        origin_.y + y, origin_.x + columns.first,
        std::span(row).subspan(columns.first - top_left.x, columns.last - columns.first + 1));
  }
}

void Painter::Row(Coordinate y, Coordinate left, Coordinate right) const {
  if (y < rows_.first || y > rows_.last) return;
  const Range columns = columns_.Within(left, right);
  for (Coordinate x = columns.first; x <= columns.last; ++x) {
    // The mask is asked in viewport coordinates, while the dots below go by screen coordinates.
    if (mask_ && !mask_({x, y})) continue;
    // `columns_` and `rows_` never reach outside `kScreen`, so the sums fit an `int`.
    const int screen_x = origin_.x + x;
    const int screen_y = origin_.y + y;
    const bool inked = fill_.pattern == Pattern::Solid || IsCloseDot(screen_x, screen_y);
    screen_.SetPixel(screen_x, screen_y, inked ? fill_.colour : pc::Colour::Black);
  }
}

}  // namespace graphics
