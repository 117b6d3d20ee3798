// From the window's key events to the PC's keystrokes.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace host {

/// What a key press means, given the text that the user's keyboard layout made of it, if any.
std::vector<Event> TranslateKey(const SDL_Keysym& key, std::string_view text);

}  // namespace host
