// Writing on the text screen: colours and their translation, cell operations, the output position.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/text_screen.h"

namespace runtime {

using pc::Area;
using pc::Colour;
using pc::Position;

inline constexpr int kRows = host::kTextRows;
inline constexpr int kColumns = host::kTextColumns;

/// The screen's place for one that counts from `origin` as row 1, column 1.
constexpr Position Within(Position origin, Position at) {
  return {origin.row + at.row - 1, origin.column + at.column - 1};
}

constexpr Area AreaAt(Position at, int columns, int rows = 1) {
  return {at.row, at.column, rows, columns};
}

struct Colours {
  Colour foreground = Colour::LightGrey;
  Colour background = Colour::Black;
  bool blinking = false;

  bool operator==(const Colours&) const = default;
};

/// For each colour, the one that is really used.
using ColourMap = std::array<Colour, pc::kColours>;

inline namespace literals {

/// A text in the screen's character set, written in the source as it looks: `"┌─┐"_cp`.
std::string operator""_cp(const char* utf8, std::size_t size);

}  // namespace literals

/// Every operation notes the area that it touched as the output area, beside which the next window
/// without a place of its own opens. Where no colours are given, the cells keep theirs.
class Screen {
 public:
  explicit Screen(pc::TextScreen& text) : text_(text) {}

  void Show(Position at, std::string_view text, std::optional<Colours> colours = std::nullopt);
  void Blank(Area area, std::optional<Colours> colours = std::nullopt);
  /// Changes the colours and keeps the characters.
  void Paint(Area area, Colours colours);
  /// Up by `lines`, or down when negative. The lines set free take the colours of the last one.
  void Scroll(Area area, int lines);

  char CharacterAt(Position at);
  Colours ColoursAt(Position at);

  void ShowCursor(Position at, pc::CursorShape shape = pc::CursorShape::Underline);
  void HideCursor() { text_.cursor_shape = pc::CursorShape::Hidden; }
  /// Where the cursor is, or last was.
  Position cursor() const { return text_.cursor; }

  /// Translates all colours from now on. What is on the screen already stays.
  void SetColourMap(const ColourMap& map) { map_ = map; }
  /// The colour that is really used for this one.
  Colour Mapped(Colour colour) const { return map_ ? (*map_)[pc::Number(colour)] : colour; }

  void SetOutputPosition(Position at) { output = {at.row, at.column, 1, 0}; }
  /// Where a window of that size opens: below the output area or else above it, and to its right
  /// or else to its left; centred where neither side has room.
  Position Place(int rows, int columns) const;

  Area output{1, 1, 1, 0};

 private:
  std::uint8_t Translated(Colours colours) const;
  void Change(Position at, std::optional<char> character, std::optional<Colours> colours);
  void Change(Area area, std::optional<char> character, std::optional<Colours> colours);

  pc::TextScreen& text_;
  std::optional<ColourMap> map_;
};

/// Puts the output area back at the end of its scope.
class KeptOutput {
 public:
  explicit KeptOutput(Screen& screen) : screen_(screen), output_(screen.output) {}
  ~KeptOutput() { screen_.output = output_; }
  KeptOutput(const KeptOutput&) = delete;
  KeptOutput& operator=(const KeptOutput&) = delete;

 private:
  Screen& screen_;
  Area output_;
};

}  // namespace runtime
