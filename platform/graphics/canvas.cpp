// The canvas: its mode, palette, shapes and images. Its text is in canvas_text.cpp.
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/graphics/painter.h"

namespace graphics {
namespace {

// Carries out drawing calls by building a short-lived Painter on the screen's pixels from the
// current settings. Brush gives it the viewport and a fill, and Pen is a brush in the line colour.
// Points become Spots, whose coordinates are wider than int, so that adding an offset or a radius
// does not overflow. Shapes with both fill and outline are filled first, so that the outline stays
// on top. Open resets all settings, but registered fonts lie outside them and survive.
constexpr int kFullTurn = 360;
constexpr double kRadiansPerDegree = 2 * std::numbers::pi / kFullTurn;
constexpr Coordinate kLargestImageSide = 2 * pc::PlanarScreen::kWidth;

Rect Ordered(Rect area) {
  const auto [left, right] = std::minmax(area.left, area.right);
  const auto [top, bottom] = std::minmax(area.top, area.bottom);
  return {left, top, right, bottom};
}

Spot OnCircle(Spot centre, int radius, int angle) {
  const double radians = angle % kFullTurn * kRadiansPerDegree;
  // Screen y grows downwards, so the sine is subtracted: radius 10 at 90 degrees ends 10 pixels
  // above the centre.
  return {centre.x + std::llround(radius * std::cos(radians)),
          centre.y - std::llround(radius * std::sin(radians))};
}

/// Lets through what is seen from `centre` between the two angles.
Painter::Mask Sector(Spot centre, int from_angle, int to_angle) {
  // Subtracted as doubles, since the difference of two ints can overflow. It is not reduced to one
  // turn, so 0 to 360 lets the whole disc through instead of nothing.
  const double sweep = std::abs(static_cast<double>(to_angle) - from_angle);
  const int start = std::min(from_angle, to_angle) % kFullTurn;
  return [=](Spot spot) {
    const double angle = std::atan2(centre.y - spot.y, spot.x - centre.x) / kRadiansPerDegree;
    // Two turns are added because fmod keeps the sign and the difference can fall below -360. From
    // 350 to 370 degrees, a spot at 5 gives 5 - 350 + 720 = 375, hence 15, which is within the
    // sweep of 20.
    return std::fmod(angle - start + 2 * kFullTurn, kFullTurn) <= sweep;
  };
}

}  // namespace

Result Canvas::Open() {
  if (!video_.SetGraphicsMode()) return Result::NoAdapter;
  settings_ = {};
  return Result::Ok;
}

void Canvas::Close() {
  if (video_.InGraphicsMode()) video_.SetTextMode();
}

void Canvas::SetPalette(pc::Colour colour, int ega_colour) {
  video_.colours.SetPaletteRegister(colour, ega_colour);
}

void Canvas::SetDefaultPalette() {
  for (int number = 0; number < pc::kColours; ++number) {
    SetPalette(pc::ColourOf(number), pc::kDefaultPaletteRegisters[number]);
  }
}

void Canvas::SetViewport(Viewport viewport) {
  // Kept in order, so that `left` and `top` are the origin whichever way the corners were given.
  settings_.viewport = {Ordered(viewport.area), viewport.clip};
  MoveTo({});
}

void Canvas::ClearViewport() {
  const Rect area = settings_.viewport.area;
  // This painter has the default viewport, the whole screen, because `area` is already in screen
  // coordinates. Brush would add the viewport's offset a second time.
  Painter(video_.pixels, {}, {pc::Colour::Black})
      .Bar({area.left, area.top}, {area.right, area.bottom});
  MoveTo({});
}

pc::Colour Canvas::Pixel(Point at) const {
  const Coordinate x = Coordinate{at.x} + settings_.viewport.area.left;
  const Coordinate y = Coordinate{at.y} + settings_.viewport.area.top;
  // Tested before narrowing to int, which could otherwise wrap a far-off point onto the screen.
  if (!std::in_range<int>(x) || !std::in_range<int>(y)) return pc::Colour::Black;
  return video_.pixels.Pixel(x, y);
}

void Canvas::PutPixel(Point at, pc::Colour colour) { Brush({colour}).Bar(SpotOf(at), SpotOf(at)); }

void Canvas::Line(Point from, Point to) {
  Pen().Line(SpotOf(from), SpotOf(to), settings_.thickness);
}

void Canvas::Rectangle(Rect area) {
  const auto [left, top, right, bottom] = area;
  const std::array<Point, 4> corners = {
      {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  Pen().Outline(corners, settings_.thickness);
}

void Canvas::Circle(Point centre, int radius) {
  Pen().Outline(Ellipse{SpotOf(centre), radius, radius}, settings_.thickness);
}

void Canvas::Bar(Rect area) { Brush(fill()).Bar({area.left, area.top}, {area.right, area.bottom}); }

void Canvas::FillPolygon(std::span<const Point> corners) {
  Brush(fill()).Inside(corners);
  Pen().Outline(corners, settings_.thickness);
}

void Canvas::FillEllipse(Point centre, int x_radius, int y_radius) {
  const Ellipse ellipse = {SpotOf(centre), x_radius, y_radius};
  Brush(fill()).Inside(ellipse);
  Pen().Outline(ellipse, settings_.thickness);
}

void Canvas::PieSlice(Point centre, int from_angle, int to_angle, int radius) {
  if (radius < 0) return;
  const Ellipse disc = {SpotOf(centre), radius, radius};
  const Painter::Mask sector = Sector(disc.centre, from_angle, to_angle);
  Brush(fill()).Masked(sector).Inside(disc);
  Pen().Masked(sector).Outline(disc, settings_.thickness);
  // The mask leaves only the arc of the outline, so the two straight edges are drawn separately
  // and without it.
  for (const int angle : {from_angle, to_angle}) {
    Pen().Line(disc.centre, OnCircle(disc.centre, radius, angle), settings_.thickness);
  }
}

Image Canvas::GetImage(Rect area) const {
  area = Ordered(area);
  const Spot corner = SpotOf(area.TopLeft());
  // Both edges belong to the image, hence the 1: left 10 and right 19 make 10 columns. The wide
  // type keeps extreme corners from overflowing before the size is checked.
  const Coordinate width = area.right - corner.x + 1;
  const Coordinate height = area.bottom - corner.y + 1;
  if (std::max(width, height) > kLargestImageSide) return {};
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, Pixel({area.left + x, area.top + y}));
  }
  return image;
}

void Canvas::PutImage(Point top_left, const Image& image) { Pen().Copy(SpotOf(top_left), image); }

Painter Canvas::Brush(Fill fill) { return {video_.pixels, settings_.viewport, fill}; }

Painter Canvas::Pen() { return Brush({settings_.colour}); }

}  // namespace graphics
