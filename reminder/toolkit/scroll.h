// Scrolling a part of the screen past the run-time.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Up by `count` lines, down when negative, and 0 blanks the area. An edge that lies off the screen
/// becomes the screen's. The cursor is left on the bottom left cell, whose colours new lines take.
void SCROLLTA(Toolkit& kit, Area area, int count);

}  // namespace toolkit
