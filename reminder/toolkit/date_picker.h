// The month grid, and the date picker that a form's date field pops up.
#pragma once

#include <optional>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Lets the user move a cursor over the days, from `start`, and pick one. The key code is then
/// Enter, or Esc with nothing picked. A grid with a place of its own casts a shadow; one without
/// opens beside the output position.
std::optional<runtime::DayNumber> PickDay(Toolkit& kit, runtime::DayNumber start,
                                          std::optional<Position> at = std::nullopt);

/// For a date field's code: the gray + and - step the date by a day, and F5 opens the grid, on
/// today if there is no date. After these keys the field stays selected.
void POPDATE(Toolkit& kit, runtime::DayNumber& date);

}  // namespace toolkit
