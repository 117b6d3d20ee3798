// The editing of one entry field's text.
#pragma once

#include <string>

#include "platform/runtime/key.h"
#include "platform/runtime/picture.h"

namespace runtime {

/// A text and a cursor, changed by keys. It neither draws nor reads the keyboard.
///
/// What is typed first replaces the value; once the cursor has moved, typing edits it in place: a
/// text is typed into in front of the cursor, or over it after Ins, and a date, time or number is
/// typed over. The separators of a date or time put themselves in.
class LineEditor {
 public:
  LineEditor(Picture picture, std::string_view text);

  /// False for a key that the field cannot take.
  bool Press(Key key);

  /// Without the blanks that fill the field.
  const std::string& text() const { return text_; }
  /// From 0; just past the field when that is full.
  int cursor() const { return cursor_; }
  bool overwriting() const { return overwriting_; }
  bool changed() const { return changed_; }

 private:
  bool Type(char character);
  bool Put(char character);
  bool SeparatorIsDue() const;
  void Erase(int index);

  Picture picture_;
  std::string text_;
  int cursor_ = 0;
  bool overwriting_;
  bool untouched_ = true;
  bool changed_ = false;
};

}  // namespace runtime
