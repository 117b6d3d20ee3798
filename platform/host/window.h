// The host as a window on the desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

namespace host {

/// Opens a resizable window, at the largest whole multiple of a picture of that height that leaves
/// some of the desktop free. Throws `Unavailable` where there is no display.
std::unique_ptr<Host> OpenWindow(const std::string& title, int picture_height);

}  // namespace host
