// What the templates call after an input step: F1, and a press on a field, label or button.
#pragma once

#include <functional>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// When the key code is F1: shows the help window and makes the key code `Key::Handled`.
void AFTENT(Toolkit& kit);

/// Selects the field of the current window under a pending press of the left button, and sets
/// `zuv.reaccept`. A push field, which stands on the character EEh or F0h, counts as Enter.
void CKFIELDS(Toolkit& kit);

/// Lets a pending press of the left button on a label with a hot letter act as Alt with that
/// letter. Other labels set no key; a template compares their text itself. A new key clears
/// `zuv.reaccept`.
void GETICONS(Toolkit& kit);

/// After a press on a push field, or with a `field` given: has `choose` make one member the only
/// one marked in its group, shows all fields and goes on in that field.
void RADIOB(Toolkit& kit, const std::function<void()>& choose, int field = 0);

}  // namespace toolkit
