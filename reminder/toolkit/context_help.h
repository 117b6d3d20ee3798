// The help lines at the bottom of the screen, which follow the user around.
#pragma once

#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Shows the page of the running procedure and the label, unless it is showing already. Letter case
/// does not count. A label with "%" names a page for all procedures, and one with "|" waits for a
/// key.
void TORVOHELP(Toolkit& kit, std::string_view label);

}  // namespace toolkit
