// Reading the label under a mouse press off the screen.
#include <algorithm>
#include <set>

#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

constexpr int kLongestLabel = 79;
constexpr int kMostColours = 2;
constexpr std::uint8_t kFirstDrawingCharacter = 0xB1;
constexpr std::uint8_t kLastDrawingCharacter = 0xDF;
constexpr std::uint8_t kPromptMark = 0xAF;

/// The row of a press, seen as label characters on the pressed cell's background.
class LabelRow {
 public:
  LabelRow(const pc::TextScreen& text, Position press) : text_(text), press_(press) {}

  pc::Cell At(int column) const { return text_.At({press_.row, column}); }

  bool IsLabel(int column) const {
    const pc::Cell cell = At(column);
    const pc::Cell pressed = At(press_.column);
    return column >= 1 && column <= runtime::kColumns &&
           (cell.character < ';' || cell.character > '>') &&
           (cell.character < kFirstDrawingCharacter || cell.character > kLastDrawingCharacter) &&
           cell.Background() == pressed.Background() && cell.Blinks() == pressed.Blinks();
  }

  /// The label's first column. `colours` gains those of the cells read on the way.
  int Start(std::set<int>& colours) const {
    int column = press_.column;
    for (; IsLabel(column - 1); --column) {
      const pc::Cell cell = At(column - 1);
      colours.insert(cell.Foreground());
      if (cell.character == kPromptMark || cell.character == ':' || cell.character == '?') break;
    }
    for (; IsLabel(column) && At(column).character == ' '; ++column) {
      colours.insert(At(column).Foreground());
    }
    return column;
  }

 private:
  const pc::TextScreen& text_;
  Position press_;
};

/// The letter or digit that alone has its colour, in a label of at most two colours.
std::optional<char> HotLetter(std::string_view label, const std::vector<int>& colours) {
  if (std::set(colours.begin(), colours.end()).size() > kMostColours) return std::nullopt;
  std::optional<char> hot;
  for (std::size_t index = 0; index < label.size(); ++index) {
    const char letter = label[index];
    const bool can_be_hot = (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'Z');
    if (can_be_hot && std::ranges::count(colours, colours[index]) == 1) hot = letter;
  }
  return hot;
}

}  // namespace

std::string FSBTNPRSICON(Toolkit& kit, Button button) {
  const std::optional<Position> press = LastPress(kit, button);
  if (!press) return "";
  const LabelRow row(kit.machine.video.text, *press);
  if (!row.IsLabel(press->column)) return "";

  std::set<int> colours_passed;
  std::string label;
  std::vector<int> colours;
  for (int column = row.Start(colours_passed); row.IsLabel(column) && label.size() < kLongestLabel;
       ++column) {
    label += static_cast<char>(row.At(column).character);
    colours.push_back(row.At(column).Foreground());
  }
  label = runtime::Upper(label);
  const std::optional<char> hot = HotLetter(label, colours);
  if (hot && colours_passed.size() <= kMostColours) kit.key_code = runtime::AltKey(*hot);
  return label;
}

}  // namespace toolkit
