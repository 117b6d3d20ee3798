// The window on an X server of its own.
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "platform/host/window.h"
#include "tests/support/desktop.h"

// Last, since it defines words such as None.
#include <X11/Xlib.h>

namespace host {
namespace {

using Request = std::function<void(Display*, ::Window)>;

/// Destroys a window on one connection, and then makes a request about it on another. SDL's
/// wake-up at a quit sometimes meets the window so.
void AskAboutAGoneWindow(const Request& request) {
  Display* owner = XOpenDisplay(nullptr);
  Display* other = XOpenDisplay(nullptr);
  const ::Window gone = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(owner, gone);
  XSync(owner, False);
  request(other, gone);
  XSync(other, False);
  XCloseDisplay(other);
  XCloseDisplay(owner);
}

void SendEvent(Display* display, ::Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.format = 8;
  XSendEvent(display, window, False, NoEventMask, &event);
}

TEST(Window, AnEventThatFindsTheWindowGoneEndsNoProgram) {
  const support::Desktop desktop;
  const struct {
    Request request;
    int exit_code;
    const char* said;
  } cases[] = {
      {SendEvent, 0, "^$"},
      {[](Display* display, ::Window window) { XMapWindow(display, window); }, 1, "BadWindow"},
  };
  for (const auto& [request, exit_code, said] : cases) {
    EXPECT_EXIT(
        {
          setenv("DISPLAY", desktop.display().c_str(), 1);
          setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
          std::unique_ptr<Host> window = OpenWindow("Gone", kPictureHeight);
          AskAboutAGoneWindow(request);
          window.reset();
          // The display's libraries keep memory to the end, which a leak check would count.
          _exit(0);
        },
        testing::ExitedWithCode(exit_code), said);
  }
}

}  // namespace
}  // namespace host
