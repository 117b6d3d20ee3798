// Steering the run-time's keys: saved aliases, made-up keystrokes and a form's alert keys.
#pragma once

#include <optional>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

using SavedAliases = std::optional<runtime::AliasTable>;

/// Saving over a saved table, and restoring where none is saved, give `AccessDenied`.
runtime::Error SAVE_ALIAS(Toolkit& kit, SavedAliases& saved);
runtime::Error REST_ALIAS(Toolkit& kit, SavedAliases& saved);
/// As `REST_ALIAS`, but the table stays saved.
runtime::Error PUT_ALIAS(Toolkit& kit, const SavedAliases& saved);

/// Empties the keyboard buffer and types up to 15 keystrokes: each character of the text, where a
/// NUL makes the next one the scan code of an extended key.
void PUTKBD(Toolkit& kit, std::string_view text);

/// Both make it the key code that the running template reads next.
inline void SETKCD(Toolkit& kit, Key key) { kit.key_code = key; }
inline void SETKEYCODE(Toolkit& kit, Key key) { SETKCD(kit, key); }

/// In the keystroke queue, this plus n is a pause of n tenths of a second; negated, with a beep.
inline constexpr int kPauseCode = 8000;
inline constexpr int kLongestPause = 999;

enum class Queued { Last, First, Alone };

/// Queues a key code or a pause for the idle procedure to feed. 0 alone only empties the queue.
void STUFF(Toolkit& kit, int code, Queued where = Queued::Last);
inline void STUFF(Toolkit& kit, Key key, Queued where = Queued::Last) {
  STUFF(kit, runtime::Code(key), where);
}

/// Queues the characters of a text. Each is followed by a pause of so many tenths of a second,
/// which beeps if the number is negative.
void STUFFSTR(Toolkit& kit, std::string_view text, Queued where = Queued::Last, int pause = 0);

/// Presses a key. Characters, Alt and function keys, Esc, Shift-Tab and most of the cursor keys
/// replace what waits in the keyboard buffer; the others are queued.
void PRESS(Toolkit& kit, Key key);

/// Whether all the `host::ShiftFlag`s of the mask are set. Where it has both Shift keys, one will
/// do. A terminal does not tell which keys are held, so there the answer is always no.
bool FFSHIFTSTATE(Toolkit& kit, unsigned mask);

/// Makes a form's keys the alert keys: paging, Ctrl, Alt and function keys, and with `escape` also
/// Esc and Up.
void STDALERTS(Toolkit& kit, bool escape);

}  // namespace toolkit
