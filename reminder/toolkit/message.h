// The one-line message box.
#pragma once

#include <string_view>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// A box of half blocks with the toolkit's corners, which show as a thin frame where they can.
Box ToolkitFrame(const Toolkit& kit, Area area, std::optional<Colours> colours = std::nullopt);

/// Shows the text until any key or mouse press.
void MESSAGE(Toolkit& kit, std::string_view text);

}  // namespace toolkit
