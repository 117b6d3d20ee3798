#include "tools/glyph_fonts/pen.h"

#include <algorithm>
#include <cmath>

namespace glyph_fonts {
namespace {

constexpr double kCapitalHeight = 21;
constexpr int kStepsPerSegment = 128;
/// The pull of a rounded corner: 0.707 would make arcs of ellipses, 1 of parabolas.
constexpr double kCornerPull = 0.85;

/// How many pixels the pen is to travel across a letter. It is an even number where a knot lies in
/// the very middle, which must fall on the grid too.
int Span(const std::vector<Stroke>& strokes, double width, const Pen& pen, int max_columns) {
  const int limit = max_columns - pen.width;
  const int span = std::min<int>(std::lround(width * pen.x_scale), limit);
  const bool centred = std::ranges::any_of(strokes, [&](const Stroke& stroke) {
    return std::ranges::count(stroke, width / 2, &Knot::x) > 0;
  });
  if (!centred || span % 2 == 0) return span;
  return span < limit ? span + 1 : span - 1;
}

void FitToGrid(std::vector<Stroke>& strokes, const Pen& pen, int max_columns) {
  double width = 0;
  for (const Stroke& stroke : strokes) {
    width = std::max(width, std::ranges::max(stroke, {}, &Knot::x).x);
  }
  const int span = Span(strokes, width, pen, max_columns);
  const double x_scale = width > 0 ? span / width : 0;
  const double y_scale = (pen.capital_bottom + 1 - pen.capital_top - pen.height) / kCapitalHeight;
  for (Stroke& stroke : strokes) {
    for (Knot& knot : stroke) {
      // Rounding from the nearer side keeps a symmetrical letter so.
      const double column = knot.x <= width / 2 ? std::round(knot.x * x_scale)
                                                : span - std::round((width - knot.x) * x_scale);
      knot.x = column + pen.width / 2.0;
      knot.y = pen.capital_bottom + 1 - pen.height / 2.0 - std::round(knot.y * y_scale);
    }
  }
}

void Dab(double x, double y, const Pen& pen, Pixels& pixels) {
  for (int row = static_cast<int>(y) - pen.height; row <= y + pen.height; ++row) {
    for (int column = static_cast<int>(x) - pen.width; column <= x + pen.width; ++column) {
      const double reach = std::hypot((column + 0.5 - x) / pen.width, (row + 0.5 - y) / pen.height);
      if (reach < 0.49) pixels.emplace(row, column);
    }
  }
}

void Sweep(Knot from, Knot corner, Knot to, const Pen& pen, Pixels& pixels) {
  for (int step = 0; step <= kStepsPerSegment; ++step) {
    const double t = static_cast<double>(step) / kStepsPerSegment;
    const double a = (1 - t) * (1 - t);
    const double b = 2 * t * (1 - t) * kCornerPull;
    const double c = t * t;
    Dab((a * from.x + b * corner.x + c * to.x) / (a + b + c),
        (a * from.y + b * corner.y + c * to.y) / (a + b + c), pen, pixels);
  }
}

Knot Halfway(Knot a, Knot b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

/// Between two rounded corners the stroke passes through the point halfway.
void DrawStroke(const Stroke& stroke, const Pen& pen, Pixels& pixels) {
  Knot at = stroke.front();
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    const Knot& knot = stroke[i];
    Knot end = knot;
    if (knot.rounded) {
      const Knot& next = stroke.at(i + 1);
      end = next.rounded ? Halfway(knot, next) : next;
    }
    Sweep(at, knot, end, pen, pixels);
    at = end;
  }
}

}  // namespace

Pixels Draw(std::vector<Stroke> strokes, const Pen& pen, int max_columns) {
  FitToGrid(strokes, pen, max_columns);
  Pixels pixels;
  for (const Stroke& stroke : strokes) DrawStroke(stroke, pen, pixels);
  return pixels;
}

}  // namespace glyph_fonts
