// What comes before the title: graphics, music, and the page for those without a mouse.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Returns only if the graphics screen is showing; else it ends the program with exit code 1.
void InitGraphicsWithFonts(Laurel& laurel);

/// Offers music, unless the command line refuses it or "sbfmdrv.com" or a song is missing.
///
/// The file's presence stands for the driver, which is built in: nothing in it is ever executed.
void StartSoundDriver(Laurel& laurel);

/// Explains the keypad pointer, and waits for one of its buttons.
void ShowKeyboardUsage(Laurel& laurel);

}  // namespace trivia
