// What all screens draw with: texts in a style, solid bars, and changes that undo themselves.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace trivia {

using graphics::Canvas;
using graphics::Font;
using graphics::Horizontal;
using graphics::Point;
using graphics::Rect;
using graphics::Vertical;
using pc::Colour;

struct Scale {
  graphics::Ratio width;
  graphics::Ratio height;
};

/// The large lettering of the board game.
inline constexpr Scale kLarge = {{3, 2}, {2, 1}};

/// A text is made bold by drawing it again one pixel away.
inline constexpr Point kBoldAcross = {1, 0};
inline constexpr Point kBoldDown = {0, 1};

/// All that decides a text's look, so that none depends on what was drawn before it.
struct TextStyle {
  Colour colour = Colour::Black;
  Font font = Font::Small;
  int size = 4;
  std::optional<Scale> scale;  ///< Takes the place of the size.
  Horizontal horizontal = Horizontal::Left;
  Vertical vertical = Vertical::Top;
  std::optional<Point> bold;

  constexpr TextStyle In(Colour other) const {
    TextStyle style = *this;
    style.colour = other;
    return style;
  }
};

/// The last line of a page that only waits to be dismissed.
inline constexpr TextStyle kContinuePrompt = {
    .size = 5, .horizontal = Horizontal::Centre, .vertical = Vertical::Centre};

struct Label {
  Point at;
  std::string_view text;
};

void SetStyle(Canvas& canvas, const TextStyle& style);
void DrawText(Canvas& canvas, const TextStyle& style, Point at, std::string_view text);
void DrawLabels(Canvas& canvas, const TextStyle& style, std::span<const Label> labels);

void DrawBar(Canvas& canvas, Rect area, Colour colour);
/// Both are outlined in the canvas's thickness.
void DrawOutline(Canvas& canvas, Rect area, Colour colour);
void DrawPanel(Canvas& canvas, Rect area, Colour inside, Colour outline);
void DrawDisc(Canvas& canvas, Point centre, int radius, Colour inside, Colour outline);

/// From `corner` to `corner + size`, both included.
constexpr Rect RectAt(Point corner, Point size) {
  return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

/// A viewport for as long as the object lives.
class ScopedViewport {
 public:
  ScopedViewport(Canvas& canvas, graphics::Viewport viewport);
  ~ScopedViewport();
  ScopedViewport(const ScopedViewport&) = delete;
  ScopedViewport& operator=(const ScopedViewport&) = delete;

 private:
  Canvas& canvas_;
  graphics::Viewport outer_;
};

inline constexpr graphics::Viewport kWholeScreen;

/// An area of the current viewport, which gets its pixels back when the object dies.
class SavedArea {
 public:
  SavedArea(Canvas& canvas, Rect area);
  ~SavedArea();
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;

 private:
  Canvas& canvas_;
  Point on_screen_;
  graphics::Image image_;
};

}  // namespace trivia
