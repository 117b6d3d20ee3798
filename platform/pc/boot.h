// Starting a program on a PC, and turning its end into an exit code.
#pragma once

#include <functional>
#include <string>

#include "platform/pc/machine.h"

namespace pc {

/// A program ends by returning (exit code 0), by throwing `Exit`, or by Ctrl-Break (exit code 0).
using Program = std::function<void(Machine&)>;

/// A program that keeps to text mode can also run in a terminal.
enum class Screens { TextOnly, Graphics };

/// Runs the program to its end on that machine and gives its exit code. Errors pass through.
int Run(Machine& machine, const Program& program);

/// All of a `main`: reads the settings, opens a window or the terminal, and runs the program. An
/// error that nobody caught becomes one line on standard error and exit code 1.
int Boot(int argc, char** argv, const std::string& title, Screens screens, const Program& program);

}  // namespace pc
