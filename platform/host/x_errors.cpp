/*
 * Replaces the process's Xlib error handler with one that swallows a single kind of error and
 * hands the rest to the handler it replaced.
 */
#include "platform/host/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <mutex>

namespace host {
namespace {

XErrorHandler earlier_handler = nullptr;

int HandleError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return earlier_handler(display, error);
}

}  // namespace

void ForgiveEventsToGoneWindows() {
  static std::once_flag installed;
  std::call_once(installed, [] { earlier_handler = XSetErrorHandler(&HandleError); });
}

}  // namespace host
