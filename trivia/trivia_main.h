// The program from its start to its end: the title, the main menu and the closing screen.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Returns after Quit. A failure throws `pc::Exit` once its message is written.
void TriviaMain(Laurel& laurel);

}  // namespace trivia
