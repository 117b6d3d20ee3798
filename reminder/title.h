// The title screen, which is also the about box.
#pragma once

#include "reminder/app.h"

namespace reminder {

inline constexpr const char* kVersion = "Version 1.71";

/// Shows it for five seconds or until a key, and drops what was typed or clicked meanwhile.
void ShowTitle(App& app);

/// Shows it until a key.
void ABOUT(App& app);

}  // namespace reminder
