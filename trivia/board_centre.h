// The centre of the board between questions: the legend, the scoreboard and the die.
//
// The centre is the current viewport.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

void DrawBoardCentre(Laurel& laurel);

/// Lets the die tumble, and gives the face that it comes to rest on.
int RollDie(Laurel& laurel);

}  // namespace trivia
