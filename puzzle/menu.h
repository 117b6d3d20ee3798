// The main menu, with the rules page and the reset of the score tables.
#pragma once

#include <optional>

#include "puzzle/holmfeld.h"

namespace puzzle {

/// The size to play, or nothing to quit. It leaves the screen faded out.
std::optional<PastureSize> MainMenu(Holmfeld& app);

}  // namespace puzzle
