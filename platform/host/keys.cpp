/*
 * Turns characters and named keys into the character and scan code that a PC keyboard yields for
 * them, with the modifier kept beside the two bytes. Named keys come from a table with a column
 * for each modifier, while F1 to F10 and the character keys add an offset to a base scan code. A
 * text is typed character by character, and Enter, Backspace, Tab and Esc among them go through
 * the named keys. No state is kept between calls.
 */
#include "platform/host/keys.h"

#include <array>

#include "platform/host/code_page.h"

namespace host {
namespace {

/// The two bytes of a named key, scan code in the high one, alone and with Shift, Ctrl and Alt.
struct NamedKey {
  Scan key;
  // Indexed by the value of `Modifier`, so both must keep the same order.
  std::array<std::uint16_t, 4> codes;
};

constexpr NamedKey kNamedKeys[] = {
    {Scan::Esc, {0x011B, 0x011B, 0x011B, 0x0100}},
    {Scan::Backspace, {0x0E08, 0x0E08, 0x0E7F, 0x0E00}},
    {Scan::Tab, {0x0F09, 0x0F00, 0x9400, 0xA500}},
    {Scan::Enter, {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00}},
    {Scan::PrintScreen, {0x3700, 0x3700, 0x7200, 0x3700}},
    {Scan::Space, {0x3920, 0x3920, 0x3920, 0x3920}},
    {Scan::Home, {0x4700, 0x4700, 0x7700, 0x9700}},
    {Scan::Up, {0x4800, 0x4800, 0x8D00, 0x9800}},
    {Scan::PgUp, {0x4900, 0x4900, 0x8400, 0x9900}},
    {Scan::GrayMinus, {0x4A2D, 0x4A2D, 0x8E00, 0x4A00}},
    {Scan::Left, {0x4B00, 0x4B00, 0x7300, 0x9B00}},
    {Scan::Right, {0x4D00, 0x4D00, 0x7400, 0x9D00}},
    {Scan::GrayPlus, {0x4E2B, 0x4E2B, 0x9000, 0x4E00}},
    {Scan::End, {0x4F00, 0x4F00, 0x7500, 0x9F00}},
    {Scan::Down, {0x5000, 0x5000, 0x9100, 0xA000}},
    {Scan::PgDn, {0x5100, 0x5100, 0x7600, 0xA100}},
    {Scan::Ins, {0x5200, 0x5200, 0x9200, 0xA200}},
    {Scan::Del, {0x5300, 0x5300, 0x9300, 0xA300}},
    {Scan::F11, {0x8500, 0x8700, 0x8900, 0x8B00}},
    {Scan::F12, {0x8600, 0x8800, 0x8A00, 0x8C00}},
};

/// What Shift, Ctrl and Alt add to the scan codes of F1 to F10.
constexpr std::array<int, 4> kFunctionKeyShift = {0, 0x19, 0x23, 0x2D};

/// The character keys, row by row, with the scan code of each row's first.
struct KeyRow {
  int first_scan;
  std::string_view plain;
  // Must line up with `plain`, as the position in either string gives the key: `e` and `E` are
  // both at 2 in the row from 10h, so both have scan code 12h.
  std::string_view shifted;
};

constexpr KeyRow kKeyRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};

/// What Alt adds to the scan codes of the top row.
constexpr int kAltTopRowShift = 0x76;
constexpr int kControlBits = 0x1F;

// Gives 0, which is `Scan::None`, for a character on none of the keys.
int ScanOf(char character) {
  for (const KeyRow& row : kKeyRows) {
    for (std::string_view keys : {row.plain, row.shifted}) {
      const std::size_t index = keys.find(character);
      if (index != std::string_view::npos) return row.first_scan + static_cast<int>(index);
    }
  }
  return 0;
}

bool IsLetter(char key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// The cast to a byte turns a negative `char` back into its code: -126 becomes 82h.
Keystroke Make(int character, int scan, Modifier modifier) {
  return {static_cast<std::uint8_t>(character), static_cast<Scan>(scan), modifier};
}

}  // namespace

Keystroke Pressed(Scan key, Modifier modifier) {
  const int shift = static_cast<int>(modifier);
  if (key >= Scan::F1 && key <= Scan::F10) {
    // One offset serves all ten keys because their codes are consecutive: Ctrl-F5 is 3Fh + 23h =
    // 62h.
    return Make(0, static_cast<int>(key) + kFunctionKeyShift[shift], modifier);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return Make(named.codes[shift] & 0xFF, named.codes[shift] >> 8, modifier);
  }
  return {0, key, modifier};
}

Keystroke Typed(char character) {
  switch (character) {
    case '\r': return Pressed(Scan::Enter);
    case '\b': return Pressed(Scan::Backspace);
    case '\t': return Pressed(Scan::Tab);
    case '\x1b': return Pressed(Scan::Esc);
    default: return Make(character, ScanOf(character), Modifier::None);
  }
}

std::vector<Keystroke> TypedText(std::string_view utf8) {
  std::vector<Keystroke> keys;
  for (const char character : FromUtf8(utf8, std::nullopt)) {
    // An accented letter has no scan code but is kept for its character; Enter is below a space
    // but is kept for its scan code.
    const Keystroke key = Typed(character);
    // The code page's "§" is code 21, but a program would take that for Ctrl-U.
    if (key.character >= ' ' || key.scan != Scan::None) keys.push_back(key);
  }
  return keys;
}

Keystroke Ctrl(char key) {
  const auto with = [key](int character) { return Make(character, ScanOf(key), Modifier::Ctrl); };
  // The mask drops the case: `a` (61h) and `A` (41h) both give 1.
  if (IsLetter(key) || key == '[' || key == '\\' || key == ']') return with(key & kControlBits);
  // Character 0 is a valid result here, told from `Keystroke{}` by scan code 3 and the modifier.
  if (key == '2') return with('@' & kControlBits);
  if (key == '6') return with('^' & kControlBits);
  if (key == '-') return with('_' & kControlBits);
  return {};
}

Keystroke Alt(char key) {
  if (IsLetter(key)) return Make(0, ScanOf(key), Modifier::Alt);
  // Searches the unshifted characters only, so `!` gives nothing although `ScanOf` finds its key.
  if (kKeyRows[0].plain.find(key) == std::string_view::npos) return {};
  return Make(0, ScanOf(key) + kAltTopRowShift, Modifier::Alt);
}

}  // namespace host
