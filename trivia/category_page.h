// The page on which a colour slot is given its category.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// The board's centre is the current viewport, and is left for the caller to draw again.
void ChooseCategory(Laurel& laurel, int slot);

}  // namespace trivia
