// Key codes: one number for each keystroke, as the screens see the keyboard.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/keys.h"

namespace runtime {

/// A character is its own code. The functions below name the rest of those that have no name here.
enum class Key : std::int16_t {
  None = 0,
  Esc = 256,
  Enter,
  Backspace,
  Tab,
  PrintScreen,
  Home,
  Up,
  PgUp,
  GrayMinus,
  Left,
  Right,
  GrayPlus,
  End,
  Down,
  PgDn,
  Ins,
  Del,
  ShiftEnter = 274,
  ShiftTab = 276,
  ShiftGrayMinus,
  ShiftGrayPlus,
  CtrlEsc,
  CtrlEnter,
  CtrlBackspace,
  CtrlPrintScreen,
  CtrlHome,
  CtrlPgUp,
  CtrlLeft,
  CtrlRight,
  CtrlEnd,
  CtrlPgDn,
  CtrlSpace = 290,
  F1 = 2049,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  /// No keyboard sends it: it stands for a key that has already been dealt with.
  Handled = 9999,
};

constexpr int Code(Key key) { return static_cast<int>(key); }
constexpr Key KeyOf(int code) { return static_cast<Key>(code); }

constexpr Key CharacterKey(char character) { return KeyOf(static_cast<std::uint8_t>(character)); }

/// With a capital letter, a digit or a sign, or with a function key.
constexpr Key CtrlKey(Key key) { return KeyOf(Code(key) + 512); }
constexpr Key CtrlKey(char capital) { return CtrlKey(CharacterKey(capital)); }
constexpr Key AltKey(Key key) { return KeyOf(Code(key) + 1024); }
constexpr Key AltKey(char capital) { return AltKey(CharacterKey(capital)); }
constexpr Key ShiftKey(Key function_key) { return KeyOf(Code(function_key) + 1536); }

/// Whether the key types something: a blank or any character above it.
constexpr bool IsPrintable(Key key) { return key >= CharacterKey(' ') && key < Key::Esc; }

/// The character of a character key, and the letter of a letter with Ctrl or Alt.
constexpr char CharacterOf(Key key) { return static_cast<char>(Code(key) & 0xFF); }

/// `Key::None` for a keystroke that has no code.
Key Decode(host::Keystroke keystroke);

/// The keystroke that gives the code, if there is one.
std::optional<host::Keystroke> Encode(Key key);

}  // namespace runtime
