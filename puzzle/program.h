// The frame of the program: start-up, one game after another, and the ways to end.
#pragma once

#include "puzzle/holmfeld.h"

namespace puzzle {

/// Runs until the player quits. After a failure it says why and throws `pc::Exit`.
void PastureMain(Holmfeld& app);

}  // namespace puzzle
