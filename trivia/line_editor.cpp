#include "trivia/line_editor.h"

#include <algorithm>

namespace trivia {
namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';
constexpr int kFullHertz = 220;
constexpr std::chrono::milliseconds kFullBeepTime{200};
constexpr char kCursor[] = "_";

/// The bar covers all the ink of the text, so that one in the bar's own colour is rubbed out.
void DrawBarUnder(Canvas& canvas, Point at, std::string_view text, Colour bar) {
  DrawBar(canvas, RectAt(at, {canvas.TextWidth(text), canvas.TextHeight()}), bar);
}

void OutTextOnBar(Canvas& canvas, Point at, std::string_view text, Colour bar) {
  DrawBarUnder(canvas, at, text, bar);
  canvas.Text(at, text);
}

/// At the canvas's position, which moves on.
void OutTextAtCP(Canvas& canvas, std::string_view text, Colour bar) {
  DrawBarUnder(canvas, canvas.position(), text, bar);
  canvas.Write(text);
}

void OutCharAtCP(Canvas& canvas, char character, Colour bar) {
  OutTextAtCP(canvas, {&character, 1}, bar);
}

/// The text, and the cursor while there is room for more.
void DrawLine(Canvas& canvas, const LineField& field, const std::string& text, Colour ink) {
  SetStyle(canvas, field.style.In(ink));
  canvas.MoveTo({std::min(field.at.x, field.right - canvas.TextWidth(text + kCursor)), field.at.y});
  for (const char character : text) OutCharAtCP(canvas, character, field.background);
  if (text.size() < field.limit) OutTextOnBar(canvas, canvas.position(), kCursor, field.background);
}

}  // namespace

std::string ReadLineGraphic(Laurel& laurel, const LineField& field) {
  std::string text;
  for (;;) {
    DrawLine(laurel.canvas, field, text, field.style.colour);
    const std::uint8_t key = laurel.machine.ReadKey().character;
    if (key == kEnter || key == kEsc) return text;
    if (key >= ' ' && text.size() == field.limit) {
      laurel.machine.Beep(kFullHertz, kFullBeepTime);
      continue;
    }
    DrawLine(laurel.canvas, field, text, field.background);
    if (key == kBackspace && !text.empty()) text.pop_back();
    if (key >= ' ') text.push_back(key);
  }
}

}  // namespace trivia
