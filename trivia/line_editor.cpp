#include "trivia/line_editor.h"

#include <algorithm>

namespace trivia {
namespace {

constexpr char kEnter = '\r';
constexpr char kEsc = '\x1b';
constexpr char kBackspace = '\b';
constexpr int kFullHertz = 220;
constexpr std::chrono::milliseconds kFullBeepTime{200};

/// Draws the text, and gives the area that it takes.
Rect ShowLine(Canvas& canvas, const LineField& field, const std::string& text) {
  SetStyle(canvas, field.style);
  const Point size = {canvas.TextWidth(text), canvas.TextHeight()};
  const Point at = {std::min(field.at.x, field.right - size.x), field.at.y};
  canvas.Text(at, text);
  return RectAt(at, size);
}

}  // namespace

std::string ReadLineGraphic(Laurel& laurel, const LineField& field) {
  std::string text;
  for (;;) {
    const bool full = text.size() == field.limit;
    const Rect shown = ShowLine(laurel.canvas, field, full ? text : text + "_");
    const std::uint8_t key = laurel.machine.ReadKey().character;
    if (key == kEnter || key == kEsc) return text;
    if (key == kBackspace && !text.empty()) text.pop_back();
    if (key >= ' ' && full) laurel.machine.Beep(kFullHertz, kFullBeepTime);
    if (key >= ' ' && !full) text.push_back(key);
    DrawBar(laurel.canvas, shown, field.background);
  }
}

}  // namespace trivia
