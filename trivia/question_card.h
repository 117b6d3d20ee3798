// The card on which a question is asked and answered.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Asks the current player about the category in `slot` and tells the result. The board's centre
/// is the current viewport, and is left for the caller to draw again.
Outcome AskQuestion(Laurel& laurel, int slot);

}  // namespace trivia
