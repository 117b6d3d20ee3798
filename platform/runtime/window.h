// Windows: described as data, and putting back what they covered when they close.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/fields.h"

namespace runtime {

struct Runtime;

/// A text. Without colours it takes those of the cells under it.
struct Label {
  Position at;
  std::string text;
  std::optional<Colours> colours;
};

/// A rectangle drawn with nine characters, row by row, as in `"┌─┐│ │└─┘"_cp`, or filled with a
/// single one. A NUL leaves its cells alone.
struct Box {
  Area area;
  std::string characters;
  std::optional<Colours> colours;
  /// For the right side and the bottom, where they differ.
  std::optional<Colours> shade;
};

/// All places but `at` count from the window's top left cell, which is row 1, column 1. The items
/// are drawn in the order in which they stand here.
struct WindowLayout {
  /// Without a place of its own it opens where `Screen::Place` says.
  std::optional<Position> at;
  int rows = kRows;
  int columns = kColumns;
  /// It opens filled with these. Without any, what it covers shows through.
  std::optional<Colours> colours;
  /// What F1 shows while it is the current window.
  std::string help_topic;
  std::vector<Box> boxes;
  std::vector<Label> labels;
  std::vector<DisplayField> displays;
  std::vector<Field> fields;
};

/// Open for as long as it lives. The last one opened is the current window.
///
/// Opening a window clears the key code, so that no screen acts on the key that led to it. Closing
/// it brings back the cells under it and the cursor.
class Window {
 public:
  Window(Runtime& runtime, WindowLayout layout);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Position origin() const { return {area_.row, area_.column}; }
  /// The screen's place for one within the window.
  Position At(Position within) const { return Within(origin(), within); }
  const std::string& help_topic() const { return help_topic_; }
  Fields& fields() { return *fields_; }

  void Draw(const Box& box);
  void Draw(const Label& label);

 private:
  Runtime& runtime_;
  Area area_;
  std::string help_topic_;
  std::vector<pc::Cell> covered_;
  Position cursor_;
  pc::CursorShape cursor_shape_;
  std::optional<Fields> fields_;
};

}  // namespace runtime
