/*
 * Gives the screens their text styles, filled shapes and two guards that undo a change to the
 * canvas. The shapes and texts set the colours they need on each call, while the guards keep the
 * old viewport or pixels and put them back on destruction. Guards have to end in the reverse order
 * of their making, as scopes do.
 */
#include "trivia/drawing.h"

#include <array>

namespace trivia {

void SetStyle(Canvas& canvas, const TextStyle& style) {
  canvas.SetColour(style.colour);
  canvas.SetTextStyle(style.font, style.size);
  // Set after the font and size, so that the scale has the last word.
  if (style.scale) canvas.SetUserScale(style.scale->width, style.scale->height);
  canvas.SetJustification(style.horizontal, style.vertical);
}

void DrawText(Canvas& canvas, const TextStyle& style, Point at, std::string_view text) {
  SetStyle(canvas, style);
  canvas.Text(at, text);
  if (style.bold) canvas.Text(at + *style.bold, text);
}

void DrawLabels(Canvas& canvas, const TextStyle& style, std::span<const Label> labels) {
  for (const Label& label : labels) DrawText(canvas, style, label.at, label.text);
}

void DrawBar(Canvas& canvas, Rect area, Colour colour) {
  canvas.SetFill({colour});
  canvas.Bar(area);
}

void DrawOutline(Canvas& canvas, Rect area, Colour colour) {
  canvas.SetColour(colour);
  canvas.Rectangle(area);
}

void DrawPanel(Canvas& canvas, Rect area, Colour inside, Colour outline) {
  const auto [left, top, right, bottom] = area;
  canvas.SetFill({inside});
  canvas.SetColour(outline);
  canvas.FillPolygon(
      std::array<Point, 4>{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
}

void DrawDisc(Canvas& canvas, Point centre, int radius, Colour inside, Colour outline) {
  canvas.SetFill({inside});
  canvas.SetColour(outline);
  canvas.FillEllipse(centre, radius, radius);
}

// The old viewport is read before the new one is set, or there would be nothing to return to.
ScopedViewport::ScopedViewport(Canvas& canvas, graphics::Viewport viewport)
    : canvas_(canvas), outer_(canvas.viewport()) {
  canvas.SetViewport(viewport);
}

ScopedViewport::~ScopedViewport() { canvas_.SetViewport(outer_); }

// The corner is kept in screen coordinates: an area at 10, 20 in a viewport at 100, 50 is
// remembered as 110, 70.
SavedArea::SavedArea(Canvas& canvas, Rect area)
    : canvas_(canvas),
      on_screen_(area.TopLeft() + canvas.viewport().area.TopLeft()),
      image_(canvas.GetImage(area)) {}

SavedArea::~SavedArea() {
  // Another viewport may be current by now, so the pixels are put back through the whole screen,
  // and then that viewport returns.
  const ScopedViewport screen(canvas_, kWholeScreen);
  canvas_.PutImage(on_screen_, image_);
}

}  // namespace trivia
