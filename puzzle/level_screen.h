// One level on the screen: the pasture, the walk through it and the placing of lids.
#pragma once

#include "puzzle/holmfeld.h"

namespace puzzle {

/// Shows the level that the game has just started, plays it to its end and reveals the pasture.
/// The screen is faded out before and after.
void RunLevel(Holmfeld& app);

}  // namespace puzzle
