// The players' tokens on the board.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Puts the tokens of those who play on a board that has none.
void PlaceTokens(Laurel& laurel);

/// Moves the current player's token one square at a time, so that it is seen to travel.
void MoveToken(Laurel& laurel, int steps);

/// Takes everyone back to the start without pieces, to a fanfare.
void NewGame(Laurel& laurel);

}  // namespace trivia
