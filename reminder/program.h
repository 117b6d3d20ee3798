// The reminder as a program: its root procedure, its files and its procedures by name.
#pragma once

#include <string>

#include "reminder/app.h"

namespace reminder {

/// Defines the procedures, runs the root procedure and then the exit procedures. The root procedure
/// starts the toolkit and calls `main`, which is the menu bar unless a test wants another screen.
void Run(App& app, const std::string& main = "MAIN");

}  // namespace reminder
