/*
 * Cuts text into lines that are copies, so they outlive the text.
 */
#include "trivia/text_lines.h"

#include <algorithm>

namespace trivia {

std::vector<std::string> TextLines(std::string_view text) {
  constexpr char kEndOfFile = '\x1a';
  text = text.substr(0, text.find(kEndOfFile));
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // A last line without LF has no character to skip beyond it.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace trivia
