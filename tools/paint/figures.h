// The statements that describe geometry: shapes and transforms.
#pragma once

#include <optional>
#include <string>

#include "tools/paint/arguments.h"
#include "tools/paint/shape.h"

namespace paint {

/// Each gives nothing, and takes no argument, if the verb is not one of its kind.
std::optional<Shape> ReadShape(const std::string& verb, Arguments& arguments,
                               const std::string& font);
std::optional<Transform> ReadTransform(const std::string& verb, Arguments& arguments);

}  // namespace paint
