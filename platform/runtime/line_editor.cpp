// The editing of one entry field's text.
#include "platform/runtime/line_editor.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace runtime {
namespace {

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

LineEditor::LineEditor(Picture picture, std::string_view text)
    : picture_(picture),
      text_(picture.kind == Picture::Kind::Digits ? Trim(text) : Clip(text)),
      overwriting_(picture.IsNumeric()) {}

bool LineEditor::Press(Key key) {
  const int length = static_cast<int>(text_.size());
  switch (key) {
    case Key::Left:
    case Key::CtrlLeft: cursor_ = std::max(cursor_ - 1, 0); break;
    case Key::Right:
    case Key::CtrlRight: cursor_ = std::min(cursor_ + 1, length); break;
    case Key::Home:
    case Key::CtrlHome: cursor_ = 0; break;
    case Key::End:
    case Key::CtrlEnd: cursor_ = length; break;
    case Key::Ins: overwriting_ = !overwriting_; break;
    case Key::Del: Erase(cursor_); break;
    case Key::Backspace:
      // Steps back first, so that the character before the cursor goes.
      if (cursor_ > 0) Erase(--cursor_);
      break;
    case Key::GrayPlus: return Type('+');
    case Key::GrayMinus: return Type('-');
    // Typing returns from within the switch, because `Type` must still see whether the value is
    // untouched.
    default: return IsPrintable(key) && Type(CharacterOf(key));
  }
  // Even a key that moved nothing, such as Home at the start, keeps the value from being replaced.
  untouched_ = false;
  return true;
}

bool LineEditor::Type(char character) {
  if (!Admits(picture_, character)) return false;
  // The cursor is still 0 here, as every key that moves it also ends the untouched state.
  if (untouched_) text_.clear();
  untouched_ = false;
  if (IsDigit(character) && SeparatorIsDue()) Put(picture_.kind == Picture::Kind::Time ? ':' : '/');
  return Put(character);
}

bool LineEditor::Put(char character) {
  // At the end of the text there is nothing to type over, so the character is added if the width
  // allows.
  if (overwriting_ && cursor_ < std::ssize(text_)) {
    text_[cursor_] = character;
  } else if (std::ssize(text_) < picture_.width) {
    text_.insert(cursor_, 1, character);
  } else {
    return false;
  }
  ++cursor_;
  changed_ = true;
  return true;
}

bool LineEditor::SeparatorIsDue() const {
  if (!picture_.IsNumeric() || picture_.kind == Picture::Kind::Digits) return false;
  const auto is_separator = [](char character) { return !IsDigit(character) && character != ' '; };
  // Inside the text a separator is due only when typing over one: in "12/05" with the cursor at 2,
  // a 3 gives "12/35".
  if (cursor_ < std::ssize(text_)) return overwriting_ && is_separator(text_[cursor_]);

  const bool is_time = picture_.kind == Picture::Kind::Time;
  // Without this limit a year could not have four digits: "12/31/20" would get a third separator.
  if (std::ranges::count_if(text_, is_separator) >= (is_time ? 1 : 2)) return false;
  // No hour begins with 3 or more, so "930" is half past nine.
  if (is_time && cursor_ == 1 && text_[0] >= '3') return true;
  // Two digits in a row end a part, so 3 typed after "12" gives "12/3" in a date.
  return cursor_ >= 2 && IsDigit(text_[cursor_ - 1]) && IsDigit(text_[cursor_ - 2]);
}

void LineEditor::Erase(int index) {
  // Del at the end of the text removes nothing and does not count as a change.
  if (index >= std::ssize(text_)) return;
  text_.erase(index, 1);
  changed_ = true;
}

}  // namespace runtime
