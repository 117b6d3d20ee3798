// The full-screen viewer of text files.
#pragma once

#include <string_view>

#include "platform/runtime/error.h"
#include "platform/runtime/runtime.h"

namespace runtime {

/// Shows a file of any length, in the colours at the cursor, until Esc. It reads the keyboard
/// itself, so no alias, help or idle procedure comes between. It leaves the screen as it last drew
/// it, and shows nothing at all if the file does not open.
Error VIEW(Runtime& runtime, std::string_view name);

}  // namespace runtime
