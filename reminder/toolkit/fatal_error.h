// The end of the program after an error that nothing can handle.
#pragma once

#include <optional>
#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Shows the fatal error screen for `kit.error` until a key. Without a message, the error's text.
void WARNOK(Toolkit& kit, std::optional<std::string_view> message = std::nullopt);

/// `WARNOK`, and then the program ends through `PROGEXIT` with exit code 1.
[[noreturn]] void WARNFS(Toolkit& kit, std::string_view message);

}  // namespace toolkit
