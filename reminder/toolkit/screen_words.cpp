// Acting on words that stand on the screen.
#include "reminder/toolkit/screen_words.h"

#include "platform/runtime/help_window.h"
#include "reminder/toolkit/keystrokes.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

// Turns words on the screen into key presses and option entries. `F_KEY_TEST` compares the label
// under a left press with the function keys' names. `GETOPT` takes one step of a walk: it enters
// the word read before, reads the next through `ReadOption` and presses the key that continues the
// walk.
constexpr int kLongestWord = 40;
constexpr std::uint8_t kFirstDrawingCharacter = 0xB0;
constexpr char kRightArrow = '\x1A';
constexpr char kLeftArrow = '\x1B';
constexpr char kDoubleArrow = '\x1D';
constexpr char kSquare = '\xFE';
constexpr char kSmallDot = '\xFA';
constexpr char kDot = '\xF9';

bool IsArrow(char mark) {
  return mark == kRightArrow || mark == kLeftArrow || mark == kDoubleArrow;
}

bool IsInWord(Toolkit& kit, Position at) {
  if (at.column < 1 || at.column > runtime::kColumns) return false;
  const char character = kit.screen.CharacterAt(at);
  // Spaces count as part of a word; arrows, drawing characters and the screen's edges end it.
  return !IsArrow(character) && static_cast<std::uint8_t>(character) < kFirstDrawingCharacter;
}

/// `inward` is the arrow that points at the word from this side.
void HideMark(Toolkit& kit, Position at, char inward, Colour background) {
  char mark = kit.screen.CharacterAt(at);
  if (IsArrow(mark)) {
    // A double arrow serves two words. Read from the word on its right it becomes a right arrow,
    // which still bounds the word on its left; read from there it becomes a blank.
    mark = mark == inward || mark == kDoubleArrow ? inward : ' ';
  } else if (mark == kSquare) {
    mark = kSmallDot;
  } else if (mark != kSmallDot && mark != kDot) {
    return;
  }
  kit.screen.Show(at, {&mark, 1}, Colours{background, background});
}

OptionWord ReadOption(Toolkit& kit, Position at) {
  const int row = at.row;
  int first = at.column;
  while (IsInWord(kit, {row, first - 1})) --first;
  // Taken before `HideMark` recolours that cell. A word in column 1 has no cell before it and
  // gives its own colours.
  OptionWord word{.colours = kit.screen.ColoursAt({row, first > 1 ? first - 1 : first})};
  int end = first;
  for (; IsInWord(kit, {row, end}); ++end) {
    // The text stops at 40 characters but `end` runs on to the closing mark: a word of 45 cells
    // gets an area 40 wide.
    if (end - first < kLongestWord) word.text += kit.screen.CharacterAt({row, end});
  }
  word.area = runtime::AreaAt({row, first}, static_cast<int>(word.text.size()));
  HideMark(kit, {row, first - 1}, kRightArrow, word.colours.background);
  HideMark(kit, {row, end}, kLeftArrow, word.colours.background);
  return word;
}

}  // namespace

void F_KEY_TEST(Toolkit& kit) {
  const std::string label(runtime::Trim(FSBTNPRSICON(kit, Button::Left)));
  if (label == "F1") {
    runtime::ShowHelp(kit);
    CLEARBTNPRS(kit);
    kit.zuv.reaccept = true;
  }
  for (int code = Code(Key::F2); code <= Code(Key::F10); ++code) {
    // Relies on consecutive key codes from F1 to F10.
    if (label == "F" + std::to_string(code - Code(Key::F1) + 1)) PRESS(kit, runtime::KeyOf(code));
  }
}

void GETOPT(Toolkit& kit, OptionTable& table, int pointed_row) {
  if (table.last) table.words.push_back(*table.last);
  table.last.reset();
  if (pointed_row == 1) return PRESS(kit, runtime::AltKey('-'));
  const runtime::KeptOutput output(kit.screen);
  table.last = ReadOption(kit, {kit.screen.output.row, kit.screen.output.column});
  PRESS(kit, Key::ShiftTab);
}

}  // namespace toolkit
