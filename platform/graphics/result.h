// What can go wrong while graphics start.
#pragma once

#include <string_view>

namespace graphics {

enum class Result { Ok = 0, NoAdapter = -1, InvalidFont = -2 };

/// The result in words, for the user.
std::string_view Message(Result result);

}  // namespace graphics
