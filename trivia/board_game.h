// The board game's turn loop.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// One visit, from the board's picture until the players quit. Settings and categories are set up
/// anew each time.
void PlayBoardGame(Laurel& laurel);

}  // namespace trivia
