// A list's scroll bar for the mouse.
#pragma once

#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Draws a bar down from `top` with five glyphs: top end, track, middle, track and bottom end.
void DRAWBAR(Toolkit& kit, Position top, int height, Colours colours, std::string_view glyphs);

/// Makes the button's last press on such a bar the key code Up, PgUp, PgDn or Down. The middle
/// glyph, like a press elsewhere, sets no key: then the answer is false.
bool POLLBAR(Toolkit& kit, Position top, int height, Button button);

}  // namespace toolkit
