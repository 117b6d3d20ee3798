// The pictures that the program cannot do without.
#pragma once

#include <string_view>

#include "trivia/laurel.h"

namespace trivia {

/// Says so, closes the graphics screen and ends the program with exit code 1.
[[noreturn]] void AbortWithoutBoard(Laurel& laurel);

/// Draws the picture, or aborts.
void ShowBackdrop(Laurel& laurel, std::string_view picture);

}  // namespace trivia
