// The toolkit's colours: a palette of its own on a VGA, a colour map elsewhere.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

enum class Palette { Standard, Toolkit };

/// Sets the colour register that shows the colour.
void SETPAL(Toolkit& kit, Colour colour, pc::DacColour value);

/// Does nothing on a monochrome adapter. Without a VGA, or with NOVGA set, the toolkit's palette is
/// a map that keeps green, magenta and brown off the screens.
void ZUVCOLOR(Toolkit& kit, Palette palette);

/// On a monochrome adapter: sets `zuv.mono` and the map to dark, lit and bright.
void DetectMonochrome(Toolkit& kit);

/// The colours for a dark label in a form. On a monochrome adapter it would look like an entry
/// field, so there it is bright.
Colours LabelColours(const Toolkit& kit, Colours dark);

}  // namespace toolkit
