/*
 * Draws push buttons from the measurements of their kind. The raised and the pressed state share
 * the same face and edge routines, and differ in ink, in the caption's place and in which edges
 * are light.
 */
#include "trivia/buttons.h"

namespace trivia {
namespace {

constexpr std::chrono::milliseconds kPressTime{150};

void DrawFace(Canvas& canvas, const Button& button, Colour ink, Point caption_at) {
  const Colour face = button.caption == "Quit" ? Colour::LightRed : Colour::LightGrey;
  DrawPanel(canvas, RectAt(button.at, button.kind->size), face, ink);
  DrawText(canvas, button.kind->caption.In(ink), button.at + caption_at, button.caption);
}

void DrawUnderline(Canvas& canvas, const Button& button) {
  const ButtonKind& kind = *button.kind;
  SetStyle(canvas, kind.caption);
  // The caption is centred on `raised_at.x`, so half its width back is its left edge, and half an
  // underscore on is the centre of the mark. With centre 30, width 24 and underscore 6 that is 30
  // - 12 + 3 = 21.
  const int first_letter =
      kind.raised_at.x - canvas.TextWidth(button.caption) / 2 + canvas.TextWidth("_") / 2;
  canvas.Text(button.at + Point{kind.underline_x.value_or(first_letter), kind.underline_y}, "_");
}

// One pixel inside the outline: a 60 by 25 button at 0, 0 has edges from 1, 1 to 59, 24.
void DrawEdges(Canvas& canvas, const Button& button, Colour top_left, Colour bottom_right) {
  const auto [left, top, right, bottom] =
      RectAt(button.at + Point{1, 1}, button.kind->size - Point{2, 2});
  canvas.SetColour(top_left);
  canvas.Line({left, top}, {right, top});
  canvas.Line({left, top}, {left, bottom});
  canvas.SetColour(bottom_right);
  canvas.Line({left, bottom}, {right, bottom});
  canvas.Line({right, top}, {right, bottom});
}

}  // namespace

void DrawButton(Canvas& canvas, const Button& button) {
  DrawFace(canvas, button, Colour::Black, button.kind->raised_at);
  if (button.underlined) DrawUnderline(canvas, button);
  DrawEdges(canvas, button, Colour::White, Colour::DarkGrey);
}

void PressButton(Laurel& laurel, const Button& button) {
  DrawFace(laurel.canvas, button, Colour::DarkGrey, button.kind->pressed_at);
  DrawEdges(laurel.canvas, button, Colour::DarkGrey, Colour::White);
  laurel.machine.Delay(kPressTime);
  // Draws the whole button again, which also brings back the underline that the pressed face
  // lacks.
  DrawButton(laurel.canvas, button);
}

}  // namespace trivia
