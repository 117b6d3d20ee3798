// Saved aliases, made-up keystrokes and a form's alert keys.
#include "reminder/toolkit/keystrokes.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {
namespace {

using runtime::AltKey;
using runtime::Error;

// Makes up keystrokes, keeps copies of the alias table and sets a form's alert keys. A made-up key
// takes one of two ways: straight into the keyboard buffer, or into `kit.zuv.stuffqueue`, which
// the idle procedure empties bit by bit. `PRESS` chooses between the two with the ranges here,
// while `PUTKBD` always types and the `STUFF` functions always queue.
bool GoesThroughKeyboard(Key key) {
  constexpr std::pair<Key, Key> kRanges[] = {
      {runtime::CharacterKey(' '), runtime::CharacterKey('~')},
      {Key::Esc, Key::Esc},
      {Key::Home, Key::PgUp},
      {Key::Down, Key::Del},
      {Key::ShiftTab, Key::ShiftTab},
      {AltKey('-'), AltKey('Z')},
      {Key::F1, Key::F10}};
  return std::ranges::any_of(
      kRanges, [key](const auto& range) { return key >= range.first && key <= range.second; });
}

}  // namespace

Error SAVE_ALIAS(Toolkit& kit, SavedAliases& saved) {
  // Refusing here keeps the first copy from being overwritten by a later one.
  if (saved) return Error::AccessDenied;
  saved = kit.aliases;
  return Error::None;
}

Error REST_ALIAS(Toolkit& kit, SavedAliases& saved) {
  const Error error = PUT_ALIAS(kit, saved);
  // The reset makes the variable ready for another save; if nothing was saved it changes nothing
  // and the error is still returned.
  saved.reset();
  return error;
}

Error PUT_ALIAS(Toolkit& kit, const SavedAliases& saved) {
  if (!saved) return Error::AccessDenied;
  kit.aliases = *saved;
  return Error::None;
}

void PUTKBD(Toolkit& kit, std::string_view text) {
  constexpr int kBufferSlots = 15;
  pc::Keyboard& keyboard = kit.machine.keyboard;
  keyboard.Clear();
  std::size_t next = 0;
  // Slots count keystrokes, not characters: a NUL and its scan code share one. A NUL at the very
  // end uses a slot but types nothing.
  for (int slot = 0; slot < kBufferSlots && next < text.size(); ++slot) {
    const char character = text[next++];
    if (character != '\0') {
      keyboard.Put(host::Typed(character));
    } else if (next < text.size()) {
      keyboard.Put({0, static_cast<pc::Scan>(text[next++])});
    }
  }
}

void STUFF(Toolkit& kit, int code, Queued where) {
  std::deque<int>& queue = kit.zuv.stuffqueue;
  if (where == Queued::Alone) queue.clear();
  // With `First` or `Last` a 0 is queued like any other code.
  if (where == Queued::Alone && code == 0) return;
  queue.insert(where == Queued::First ? queue.begin() : queue.end(), code);
}

void STUFFSTR(Toolkit& kit, std::string_view text, Queued where, int pause) {
  // A pause of 5 gives 8005, and 5000 is held down to 8999, the last code that still counts as a
  // pause.
  const int pause_code = kPauseCode + std::min(std::abs(pause), kLongestPause);
  // The codes are collected first and inserted in one go, so that with `First` the text keeps its
  // order; one by one at the front it would come out reversed.
  std::vector<int> codes;
  for (const char character : runtime::Clip(text)) {
    codes.push_back(Code(runtime::CharacterKey(character)));
    if (pause != 0) codes.push_back(pause < 0 ? -pause_code : pause_code);
  }
  std::deque<int>& queue = kit.zuv.stuffqueue;
  if (where == Queued::Alone) queue.clear();
  queue.insert(where == Queued::First ? queue.begin() : queue.end(), codes.begin(), codes.end());
}

void PRESS(Toolkit& kit, Key key) {
  const std::optional<host::Keystroke> keystroke = runtime::Encode(key);
  // A key that is queued leaves the keyboard buffer as it is.
  if (!keystroke || !GoesThroughKeyboard(key)) return STUFF(kit, key);
  kit.machine.keyboard.Clear();
  kit.machine.keyboard.Put(*keystroke);
}

bool FFSHIFTSTATE(Toolkit& kit, unsigned mask) {
  constexpr unsigned kShifts = host::kLeftShift | host::kRightShift;
  unsigned flags = kit.machine.ShiftFlags();
  // One Shift key held counts as both, but only if the mask asks for both.
  if ((mask & kShifts) == kShifts && (flags & kShifts) != 0) flags |= kShifts;
  return flags != 0 && (flags & mask) == mask;
}

void STDALERTS(Toolkit& kit, bool escape) {
  runtime::AlertKeys& alerts = kit.alerts;
  // Starts from nothing, so alert keys set earlier do not survive.
  alerts.Clear();
  for (const Key key : {Key::PgUp, Key::PgDn, Key::CtrlPgUp, Key::CtrlPgDn}) alerts.Add(key);
  alerts.Add(Key::ShiftGrayMinus, Key::CtrlPrintScreen);
  alerts.Add(Key::CtrlSpace, runtime::CtrlKey('['));
  alerts.Add(runtime::CtrlKey(']'), Key::Handled);
  if (!escape) return;
  alerts.Add(Key::Esc);
  // The height of the selected field decides on Up, so the field has to be selected before this
  // call. Up is added only for a field of one row.
  kit.zuv.fieldrows = kit.fields().AreaOf(kit.fields().selected()).rows;
  if (kit.zuv.fieldrows == 1) alerts.Add(Key::Up);
}

}  // namespace toolkit
