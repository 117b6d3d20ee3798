// The four pages of instructions.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Starts at the first page and returns on Done. The board's centre is the current viewport, and
/// is left for the caller to draw again.
void ShowInstructions(Laurel& laurel);

}  // namespace trivia
