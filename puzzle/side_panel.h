// The panel beside the pasture: the status, short messages, the rules box and the key line.
#pragma once

#include <string_view>

#include "puzzle/holmfeld.h"

namespace puzzle {

/// All of it, without a message.
void DrawSidePanel(Holmfeld& app);
/// Level, holes, lids and score.
void DrawStatusPanel(Holmfeld& app);

/// A message of two lines, either of which may be empty.
void ShowMessage(Holmfeld& app, std::string_view upper, std::string_view lower);
void CoverMessage(Holmfeld& app);

/// How the level ended, and the request for a key.
void ShowOutcome(Holmfeld& app);

/// F1: the rules in brief, until a key is pressed.
void ShowPlayHelp(Holmfeld& app);
/// F2: mutes or unmutes the music and says so for a second. Without sound it does nothing.
void ToggleSound(Holmfeld& app);

}  // namespace puzzle
