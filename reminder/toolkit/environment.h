// Reading an environment variable.
#pragma once

#include <string>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// The value of the variable, whose name is taken in capitals; empty when it is not set.
std::string ENVIRONMENT(const Toolkit& kit, std::string_view name);

/// Whether the user has asked for plain characters and the standard palette.
inline bool NoVga(const Toolkit& kit) { return !ENVIRONMENT(kit, "NOVGA").empty(); }

}  // namespace toolkit
