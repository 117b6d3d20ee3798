// Services of the operating system. Those that can fail leave their result in `kit.error`.
#pragma once

#include <string>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Hands the file to the host's print spooler, lp or lpr. `AccessDenied` where there is none.
void SPOOL(Toolkit& kit, std::string_view file);

void MAKEDIR(Toolkit& kit, std::string_view directory);
/// The directory must be empty.
void REMOVEDIR(Toolkit& kit, std::string_view directory);

/// Ends the program with that exit code, by way of its exit procedures.
[[noreturn]] void GODOS(int code);

/// The program's arguments, each after a blank; at most 127 characters.
std::string COMMAND_LINE(const Toolkit& kit);

/// Whether a name is longer than any of these routines takes.
bool IsNameTooLong(std::string_view name);

}  // namespace toolkit
