// The screens after a game: the entry of a name, and the top 100.
#pragma once

#include "puzzle/holmfeld.h"

namespace puzzle {

/// Enters the game that has just ended in its table, if its score earns a place, and shows the
/// table. It starts faded out and leaves the top ten on the screen. Throws `pc::FileError`.
void UpdateScoreTable(Holmfeld& app);

}  // namespace puzzle
