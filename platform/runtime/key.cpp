// The table between keystrokes and key codes.
#include "platform/runtime/key.h"

#include <string_view>
#include <vector>

namespace runtime {
namespace {

using host::Keystroke;
using host::Modifier;
using host::Scan;

// Translates between the host's keystrokes and key codes, in both directions from one list of
// pairs. MakePairs builds the list from the named keys, the function keys and the characters with
// Ctrl or Alt, and Pairs keeps it. Decode and Encode search it from the start, so the first match
// wins. Plain characters have no pair, because they are their own codes.
struct NamedKey {
  Key key;
  Scan scan;
  Modifier modifier = Modifier::None;
};

constexpr NamedKey kNamedKeys[] = {
    {Key::Esc, Scan::Esc},
    {Key::Enter, Scan::Enter},
    {Key::Backspace, Scan::Backspace},
    {Key::Tab, Scan::Tab},
    {Key::PrintScreen, Scan::PrintScreen},
    {Key::Home, Scan::Home},
    {Key::Up, Scan::Up},
    {Key::PgUp, Scan::PgUp},
    {Key::GrayMinus, Scan::GrayMinus},
    {Key::Left, Scan::Left},
    {Key::Right, Scan::Right},
    {Key::GrayPlus, Scan::GrayPlus},
    {Key::End, Scan::End},
    {Key::Down, Scan::Down},
    {Key::PgDn, Scan::PgDn},
    {Key::Ins, Scan::Ins},
    {Key::Del, Scan::Del},
    {Key::ShiftEnter, Scan::Enter, Modifier::Shift},
    {Key::ShiftTab, Scan::Tab, Modifier::Shift},
    {Key::ShiftGrayMinus, Scan::GrayMinus, Modifier::Shift},
    {Key::ShiftGrayPlus, Scan::GrayPlus, Modifier::Shift},
    {Key::CtrlEsc, Scan::Esc, Modifier::Ctrl},
    {Key::CtrlEnter, Scan::Enter, Modifier::Ctrl},
    {Key::CtrlBackspace, Scan::Backspace, Modifier::Ctrl},
    {Key::CtrlPrintScreen, Scan::PrintScreen, Modifier::Ctrl},
    {Key::CtrlHome, Scan::Home, Modifier::Ctrl},
    {Key::CtrlPgUp, Scan::PgUp, Modifier::Ctrl},
    {Key::CtrlLeft, Scan::Left, Modifier::Ctrl},
    {Key::CtrlRight, Scan::Right, Modifier::Ctrl},
    {Key::CtrlEnd, Scan::End, Modifier::Ctrl},
    {Key::CtrlPgDn, Scan::PgDn, Modifier::Ctrl},
    {Key::CtrlSpace, Scan::Space, Modifier::Ctrl},
};

// Must stay in the order of Key::F1 to Key::F12, since MakePairs steps through both side by side.
constexpr Scan kFunctionKeys[] = {Scan::F1, Scan::F2, Scan::F3, Scan::F4,  Scan::F5,  Scan::F6,
                                  Scan::F7, Scan::F8, Scan::F9, Scan::F10, Scan::F11, Scan::F12};

struct Pair {
  Key key;
  Keystroke keystroke;
};

std::vector<Pair> MakePairs() {
  std::vector<Pair> pairs;
  for (const auto& [key, scan, modifier] : kNamedKeys) {
    pairs.push_back({key, host::Pressed(scan, modifier)});
  }
  Key key = Key::F1;
  for (const Scan scan : kFunctionKeys) {
    pairs.push_back({key, host::Pressed(scan)});
    // F3, for instance, is 2051, which gives 3587 with Shift, 2563 with Ctrl and 3075 with Alt.
    pairs.push_back({ShiftKey(key), host::Pressed(scan, Modifier::Shift)});
    pairs.push_back({CtrlKey(key), host::Pressed(scan, Modifier::Ctrl)});
    pairs.push_back({AltKey(key), host::Pressed(scan, Modifier::Alt)});
    key = KeyOf(Code(key) + 1);
  }
  // Capitals only, as CtrlKey and AltKey expect: "A" is 65, so Ctrl-A is 577 and Alt-A is 1089.
  for (const char sign : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-=[\\]")) {
    pairs.push_back({CtrlKey(sign), host::Ctrl(sign)});
    pairs.push_back({AltKey(sign), host::Alt(sign)});
  }
  // Drops the combinations for which the host gives an empty keystroke. If they stayed, decoding
  // an empty keystroke would give the first of them instead of Key::None.
  std::erase_if(pairs, [](const Pair& pair) { return pair.keystroke == Keystroke{}; });
  return pairs;
}

const std::vector<Pair>& Pairs() {
  // Built on the first call and shared by all later ones.
  static const std::vector<Pair> pairs = MakePairs();
  return pairs;
}

}  // namespace

Key Decode(Keystroke keystroke) {
  // The exact match, modifier included, has to come first, because the looser search below could
  // stop at a pair with another modifier.
  for (const Pair& pair : Pairs()) {
    if (pair.keystroke == keystroke) return pair.key;
  }
  // A shift key that makes no difference to the two bytes makes none to the code either.
  if (keystroke.scan == Scan::Space && keystroke.character == ' ') return CharacterKey(' ');
  for (const Pair& pair : Pairs()) {
    if (pair.keystroke.character == keystroke.character && pair.keystroke.scan == keystroke.scan) {
      return pair.key;
    }
  }
  // What has no pair is a plain character and its own code; a character of 0 gives Key::None.
  return KeyOf(keystroke.character);
}

std::optional<Keystroke> Encode(Key key) {
  if (IsPrintable(key)) return host::Typed(CharacterOf(key));
  for (const Pair& pair : Pairs()) {
    if (pair.key == key) return pair.keystroke;
  }
  // Codes without a pair end here, such as Key::Handled, which no keyboard sends.
  return std::nullopt;
}

}  // namespace runtime
