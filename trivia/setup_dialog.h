// The SetUp dialog: categories, question type, sound and players.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Returns on OK. The board's centre is the current viewport, and is left for the caller to draw
/// again.
void RunSetup(Laurel& laurel);

}  // namespace trivia
