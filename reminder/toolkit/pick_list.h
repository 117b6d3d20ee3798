// Pick lists: choosing one item of a choice string in a box at the cursor.
//
// An accepted choice leaves the key code Enter. A cancelled one leaves Esc, sets `zuv.backward` and
// changes nothing.
#pragma once

#include <span>
#include <string>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

struct PickList {
  /// See `Choices`. One that begins with "|" also accepts no choice at all.
  std::string choices;
  std::string title;
  std::string subtitle;
};

/// Always shows the box, with its first 20 items. `position` counts from 1.
void POPLIST(Toolkit& kit, const PickList& list, int& position);

/// For a form's field code. Each shows the box only if the value is not yet one of the items, or
/// the key code is F5, and does nothing while the user moves backward. The value is the item's
/// number, its text or its hot letter. After a cancelled box the current field stays selected.
void POPLISTN(Toolkit& kit, const PickList& list, int& position);
void POPLISTS(Toolkit& kit, const PickList& list, std::span<char> value);
void POPLISTH(Toolkit& kit, const PickList& list, std::span<char> value);
/// For hot letters that are digits.
void POPLISTH(Toolkit& kit, const PickList& list, int& value);

}  // namespace toolkit
