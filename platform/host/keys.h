// Keystrokes in the form that the PC's keyboard buffer holds them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

/// The scan codes of the keys that are not plain characters.
enum class Scan : std::uint8_t {
  None = 0x00,
  Esc = 0x01,
  Backspace = 0x0E,
  Tab = 0x0F,
  Enter = 0x1C,
  PrintScreen = 0x37,
  Space = 0x39,
  F1 = 0x3B,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Home = 0x47,
  Up = 0x48,
  PgUp = 0x49,
  GrayMinus = 0x4A,
  Left = 0x4B,
  Right = 0x4D,
  GrayPlus = 0x4E,
  End = 0x4F,
  Down = 0x50,
  PgDn = 0x51,
  Ins = 0x52,
  Del = 0x53,
  F11 = 0x85,
  F12 = 0x86,
};

/// The shift key that decides a keystroke. Of several held together, the last named here counts.
enum class Modifier : std::uint8_t { None, Shift, Ctrl, Alt };

/// The keys that are held or locked, as the bits of the PC's keyboard flags.
enum ShiftFlag : unsigned {
  kRightShift = 0x01,
  kLeftShift = 0x02,
  kCtrlHeld = 0x04,
  kAltHeld = 0x08,
  kScrollLock = 0x10,
  kNumLock = 0x20,
  kCapsLock = 0x40,
};

/// A character of code page 437 with the scan code of its key, or character 0 and an extended scan
/// code: Up is {0, 48h}, Ctrl-Home {0, 77h}, Alt+= {0, 83h}, Ctrl-Enter {0Ah, 1Ch}.
///
/// The modifier tells apart the few keystrokes whose two bytes are alike, such as Shift-Enter and
/// Enter, Ctrl-Esc and Esc, Ctrl-Space and Space.
struct Keystroke {
  std::uint8_t character = 0;
  Scan scan = Scan::None;
  Modifier modifier = Modifier::None;

  bool operator==(const Keystroke&) const = default;
};

/// The keystroke of a named key.
Keystroke Pressed(Scan key, Modifier modifier = Modifier::None);

/// The keystroke that types a character. It has no modifier, even for a capital.
Keystroke Typed(char character);

/// The keystrokes that type a UTF-8 text. A character that no key of the PC types is left out.
std::vector<Keystroke> TypedText(std::string_view utf8);

/// Ctrl with a letter of either case or with one of `2 6 - [ \ ]`. Any other key gives
/// `Keystroke{}`, which no keyboard sends.
Keystroke Ctrl(char key);

/// Alt with a letter of either case, a digit, `-` or `=`. Any other key gives `Keystroke{}`.
Keystroke Alt(char key);

}  // namespace host
