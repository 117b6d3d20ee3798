// Making way for an outside command.
#pragma once

#include <functional>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Calls `command` with the data files closed and the cursor off. Afterwards the screen and the
/// files are as they were, and no mouse press from meanwhile is left to act.
void StandAside(Toolkit& kit, const std::function<void()>& command);

/// Runs a command line in the shell, and gives its exit code, or a negative number if it did not
/// start. With a `mode` other than 0 such a command is tried again behind a notice.
int ZUVRUN(Toolkit& kit, std::string_view command, int mode = 0);

}  // namespace toolkit
