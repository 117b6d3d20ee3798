/*
 * Turns one statement's verb and arguments into geometry. ReadShape and ReadTransform compare the
 * verb with those they know, and the longer shapes have readers of their own. Arguments are taken
 * from left to right, so the order of the calls is the order of the words in a scene. The points
 * are still in the statement's own coordinates; the caller applies the transform.
 */
#include "tools/paint/figures.h"

#include <stdexcept>

#include "tools/paint/lettering.h"

namespace paint {
namespace {

/// Two numbers, of which the second may be left out if it is the same.
Point TakePair(Arguments& arguments) {
  const double first = arguments.TakeNumber();
  return {first, arguments.TakeNumberOr(first)};
}

Contour ReadLine(Arguments& arguments) {
  // The first point is taken without asking, so the contour is never empty; closing a polygon
  // relies on that for its front().
  Contour contour{arguments.TakePoint()};
  while (arguments.More()) contour.push_back(arguments.TakePoint());
  return contour;
}

Contour ReadCurve(Arguments& arguments) {
  const double steps = arguments.TakeNumber();
  const Formula x = arguments.TakeFormula();
  const Formula y = arguments.TakeFormula();
  Contour contour;
  // Both ends count: 4 steps give five points, at t = 0, 0.25, 0.5, 0.75 and 1.
  for (int step = 0; step <= steps; ++step) {
    const Sample sample{.t = step / steps};
    contour.push_back({x(sample), y(sample)});
  }
  return contour;
}

Shape ReadPath(Arguments& arguments) {
  static const std::map<std::string, int> degrees = {{"L", 1}, {"Q", 2}, {"C", 3}};
  Shape shape;
  while (arguments.More()) {
    const std::string& step = arguments.TakeWord();
    if (step == "M") {
      shape.push_back({arguments.TakePoint()});
    } else if (!shape.empty() && step == "Z") {
      // This draws a line back to the contour's first point. Steps after it go on from there, in
      // the same contour, until an M begins another.
      Extend(shape.back(), {shape.back().front()});
    } else if (!shape.empty() && degrees.contains(step)) {
      std::vector<Point> controls(degrees.at(step));
      for (Point& control : controls) control = arguments.TakePoint();
      Extend(shape.back(), controls);
    } else {
      throw std::invalid_argument("a path cannot go on with '" + step + "'");
    }
  }
  return shape;
}

Shape ReadText(Arguments& arguments, const std::string& font) {
  const std::string text = arguments.TakeText();
  const Point place = arguments.TakePoint();
  const double size = arguments.TakeNumber();
  // Lettering works in ems, so the spacing is divided by the size here and multiplied back below:
  // 5 at size 20 goes in as 0.25.
  Shape shape = Lettering(font, text, arguments.TakeNumberOr(0) / size);
  for (Contour& contour : shape) {
    for (Point& point : contour) point = point * size + place;
  }
  return shape;
}

}  // namespace

std::optional<Shape> ReadShape(const std::string& verb, Arguments& arguments,
                               const std::string& font) {
  if (verb == "path") return ReadPath(arguments);
  if (verb == "text") return ReadText(arguments, font);
  if (verb == "line") return Shape{ReadLine(arguments)};
  if (verb == "curve") return Shape{ReadCurve(arguments)};
  if (verb == "polygon") {
    Contour contour = ReadLine(arguments);
    Extend(contour, {contour.front()});
    return Shape{contour};
  }
  if (verb == "ellipse") {
    const Point centre = arguments.TakePoint();
    return Shape{Ellipse(centre, TakePair(arguments))};
  }
  if (verb == "rect") {
    const Point corner = arguments.TakePoint();
    const Point size = arguments.TakePoint();
    return Shape{Rectangle(corner, size, arguments.TakeNumberOr(0))};
  }
  return std::nullopt;
}

std::optional<Transform> ReadTransform(const std::string& verb, Arguments& arguments) {
  if (verb == "move") return Transform{.origin = arguments.TakePoint()};
  if (verb == "turn") {
    const double angle = arguments.TakeNumber() * kDegree;
    // A turn of 90 sends (1, 0) to (0, 1), which is clockwise because y grows downwards.
    return Transform{{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}};
  }
  if (verb == "scale") {
    const Point factors = TakePair(arguments);
    return Transform{{factors.x, 0}, {0, factors.y}};
  }
  if (verb == "slant") {
    // This must be taken before the optional second number, though it belongs to the second axis.
    // With 0.5 the point (0, 10) goes to (5, 10).
    const double sideways = arguments.TakeNumber();
    return Transform{{1, arguments.TakeNumberOr(0)}, {sideways, 1}};
  }
  return std::nullopt;
}

}  // namespace paint
