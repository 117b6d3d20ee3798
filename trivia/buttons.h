// Push buttons, which stand out and sink for a moment when chosen.
#pragma once

#include <string_view>

#include "trivia/drawing.h"
#include "trivia/laurel.h"

namespace trivia {

/// The shape of a button. Places are counted from its top left corner.
struct ButtonKind {
  Point size;
  TextStyle caption;
  Point raised_at;
  Point pressed_at;
  int underline_y = 0;
  /// Where the underline is centred, if not under the caption's first letter.
  std::optional<int> underline_x;
};

inline constexpr TextStyle kBoldCaption = {
    .size = 5, .horizontal = Horizontal::Centre, .bold = kBoldAcross};

inline constexpr ButtonKind kStandardButton = {{60, 25}, kBoldCaption, {30, 4}, {32, 5}, 5};
inline constexpr ButtonKind kLetterButton = {{30, 25}, kBoldCaption, {15, 4}, {15, 4}, 5, 16};
inline constexpr ButtonKind kSmallButton = {
    {40, 18}, {.horizontal = Horizontal::Centre}, {20, 3}, {20, 3}, 4};

/// A button of any size, with its caption in the middle.
constexpr ButtonKind SizedButton(int width, int height) {
  TextStyle caption = kBoldCaption;
  caption.vertical = Vertical::Centre;
  const Point middle = {width / 2, height / 2 - 2};
  return {{width, height}, caption, middle, middle + Point{2, 0}, middle.y + 1};
}

/// One whose caption is "Quit" is light red, any other grey.
struct Button {
  Point at;  ///< In the current viewport.
  std::string_view caption;
  const ButtonKind* kind = &kStandardButton;
  bool underlined = true;
};

/// Its lines have the canvas's thickness, so they are thick inside a box.
void DrawButton(Canvas& canvas, const Button& button);
/// Shows it pressed for a moment, and then raised again.
void PressButton(Laurel& laurel, const Button& button);

}  // namespace trivia
