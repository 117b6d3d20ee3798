#include "platform/host/x_pointer.h"

#include <SDL_syswm.h>

// Last, since it defines words such as None.
#include <X11/Xlib.h>

namespace host {

std::optional<SDL_Point> PointerOverWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  ::Window root = 0;
  ::Window child = 0;
  int root_x = 0;
  int root_y = 0;
  SDL_Point at{};
  unsigned buttons = 0;
  if (XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &root_x, &root_y,
                    &at.x, &at.y, &buttons) == False) {
    return std::nullopt;  // The pointer is on another screen.
  }
  return at;
}

}  // namespace host
