/*
 * Hands out keystrokes in the order they arrived and counts those taken; an empty buffer leaves
 * the count alone.
 */
#include "platform/pc/keyboard.h"

namespace pc {

std::optional<Keystroke> Keyboard::Peek() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front();
}

std::optional<Keystroke> Keyboard::Take() {
  const std::optional<Keystroke> key = Peek();
  if (key) {
    keys_.pop_front();
    ++taken_;
  }
  return key;
}

}  // namespace pc
