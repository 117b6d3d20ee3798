// Modal boxes. Each waits for its answer and gives back the screen that was under it.
#pragma once

#include <string>
#include <string_view>

#include "trivia/drawing.h"
#include "trivia/laurel.h"

namespace trivia {

/// `at` is a box's top left corner in the current viewport.
bool YesNoBox(Laurel& laurel, Point at, std::string_view text);
void OkBox(Laurel& laurel, Point at);

/// Good news in green or bad news in red, with its sound, low over the board's centre.
void ResultBox(Laurel& laurel, bool correct, std::string_view line1, std::string_view line2 = "");

/// Gives 1 to 4, and leaves "One moment please ..." on the screen for the caller to draw over.
int AskPlayerCount(Laurel& laurel);

/// Up to 30 typed characters.
std::string InputBox(Laurel& laurel, Point at, std::string_view prompt);

/// Replaces a player's name by up to 12 typed characters.
void EnterPlayerName(Laurel& laurel, int player);

}  // namespace trivia
