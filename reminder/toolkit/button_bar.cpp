// The row of push buttons above the help lines.
#include "reminder/toolkit/button_bar.h"

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

// Draws push buttons on one screen row and turns a mouse press there into a key. The `ButtonBar`
// constructor stores the row in `zuv.barrow` and opens its window before `DRAWBUTTON` draws over
// it, one shared column passing from button to button. `PressedButton` works from the label read
// under the press, not from the drawn list.
constexpr char kBarSep = '\xB3';
constexpr std::size_t kMostHotLetters = 5;
constexpr int kBarLeft = 2;
constexpr int kBarRight = 79;
constexpr Colour kEdgeFore = Colour::White;
constexpr Colour kLabelFore = Colour::Blue;
constexpr Colour kHotFore = Colour::Yellow;
constexpr Colour kBarBack = Colour::Cyan;
constexpr Colours kBand{kEdgeFore, Colour::Black};
constexpr Colours kEdge{kEdgeFore, kBarBack};
constexpr Colours kLegend{kLabelFore, kBarBack};
constexpr Colours kHotLetter{kHotFore, kBarBack};

// The help lines start at `kRows + 1 - helplines`, so this is the row directly above them.
int BarRow(const Toolkit& kit) { return runtime::kRows - kit.zuv.helplines; }

WindowLayout ButtonBarScreen(int row) {
  return {
      .at = Position{row, 1}, .rows = 1, .boxes = {{{1, 1, 1, runtime::kColumns}, "█"_cp, kBand}}};
}

}  // namespace

void DRAWBUTTON(Toolkit& kit, std::string_view legend, int& column, bool right_aligned) {
  std::string text(runtime::Clip(legend));
  std::vector<int> hot_letters;
  while (hot_letters.size() < kMostHotLetters && text.find('~') != std::string::npos) {
    // Erasing the mark before the next search makes the positions count in the bare text: "~Sa~ve"
    // gives 0 and 2 in "Save". A sixth "~" would stay as text.
    hot_letters.push_back(static_cast<int>(text.find('~')));
    text.erase(hot_letters.back(), 1);
  }
  const int length = static_cast<int>(text.size());
  // Here `column` is where the right cap goes: "OK" at 79 starts at 76, and the next button ends
  // at 74, one blank away.
  if (right_aligned) column -= length + 1;

  const int row = kit.zuv.barrow;
  kit.screen.Show({row, column}, kit.zuv.capleft + text + kit.zuv.capright, kEdge);
  for (int index = 0; index < length; ++index) {
    if (text[index] != kBarSep) kit.screen.Paint({row, column + 1 + index, 1, 1}, kLegend);
  }
  // Comes after the legend colour, which would otherwise cover the hot letters.
  for (const int index : hot_letters) kit.screen.Paint({row, column + 1 + index, 1, 1}, kHotLetter);
  column += right_aligned ? -2 : length + 3;
}

ButtonBar::ButtonBar(Toolkit& kit, const std::vector<std::string>& left,
                     const std::vector<std::string>& right) {
  const runtime::KeptOutput output(kit.screen);
  kit.zuv.barrow = BarRow(kit);
  window_.emplace(kit, ButtonBarScreen(kit.zuv.barrow));
  int column = kBarLeft;
  for (const std::string& legend : left) DRAWBUTTON(kit, legend, column);
  column = kBarRight;
  for (const std::string& legend : right) DRAWBUTTON(kit, legend, column, true);
}

std::optional<Key> PressedButton(Toolkit& kit, std::span<const LegendKey> legends) {
  if (FLBTNPRSROW(kit, Button::Left) != BarRow(kit)) return std::nullopt;
  // Keeps the label lookup from leaving a changed key code behind.
  const runtime::ScopedValue key_code(kit.key_code);
  const std::string label = FSBTNPRSICON(kit, Button::Left);
  for (const auto& [legend, key] : legends) {
    if (legend == runtime::Trim(label)) return key;
  }
  return std::nullopt;
}

}  // namespace toolkit
