// The host as the terminal that the program was started in. It shows text frames only.
#pragma once

#include <memory>

#include "platform/host/host.h"

namespace host {

/// Takes the terminal over until the host is destroyed or the process dies. Throws `Unavailable`
/// unless standard input and output are a terminal that can place its cursor.
std::unique_ptr<Host> OpenTerminal();

}  // namespace host
