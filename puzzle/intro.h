// The intro: a field of lids, from under which the walker peeps now here, now there.
#pragma once

#include "puzzle/holmfeld.h"

namespace puzzle {

/// Plays until a key is waiting, which it leaves unread, and ends in black. Throws `pc::FileError`.
void PlayIntro(Holmfeld& app);

}  // namespace puzzle
