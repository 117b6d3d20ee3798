// The lines of a text file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trivia {

/// Lines end in CR LF or in LF alone, the last one perhaps in neither. Ctrl-Z ends the text.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace trivia
