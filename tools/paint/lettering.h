// Words as outlines, from the fonts that are installed.
#pragma once

#include <string>
#include <string_view>

#include "tools/paint/shape.h"

namespace paint {

/// The outline of ASCII text, one em high and centred on the origin, with `spacing` ems more
/// between its letters. `font` is a file's name alone; std::invalid_argument if there is none.
Shape Lettering(const std::string& font, std::string_view text, double spacing);

}  // namespace paint
