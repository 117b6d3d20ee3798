// Where the pointer of X is, which SDL knows only once an event has told it.
#pragma once

#include <SDL.h>

#include <optional>

namespace host {

/// The pointer's place in the window's pixels, also when it lies outside the window; nothing where
/// the window is not one of X.
std::optional<SDL_Point> PointerOverWindow(SDL_Window* window);

}  // namespace host
