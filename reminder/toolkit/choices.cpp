// Reading choice strings.
#include "reminder/toolkit/choices.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace toolkit {

using runtime::EqualIgnoringCase;
using runtime::Trim;

// Splits a choice string at "|" into items with their hot letters, and looks items up by number,
// text or letter. `LIST` parses the string afresh on each call. Blank items are dropped before
// numbering, so in "A||B" the B is item 2.
std::vector<Choice> Choices(std::string_view choices) {
  std::vector<Choice> items;
  for (std::size_t start = 0, end = 0; start < choices.size(); start = end + 1) {
    end = std::min(choices.find('|', start), choices.size());
    std::string text(runtime::Clip(choices.substr(start, end - start)));
    if (text.empty()) continue;
    const std::size_t tilde = text.find('~');
    // Once the "~" is erased, its position is that of the hot letter: "T~Hursday" gives 1, the H.
    // A "~" at the very end leaves no letter, and the blank stands in.
    const std::size_t hot = tilde == std::string::npos ? text.find_first_not_of(' ') : tilde;
    if (tilde != std::string::npos) text.erase(tilde, 1);
    items.push_back({text, hot < text.size() ? text[hot] : ' '});
  }
  return items;
}

std::string LIST(std::string_view mode, std::string_view choices, std::string_view argument) {
  const std::string asked = runtime::Upper(mode);
  const std::vector<Choice> items = Choices(choices);
  // A blank choice string falls through to the empty answer instead of "0".
  if (asked == "LC" && !Trim(choices).empty()) return std::to_string(items.size());
  argument = Trim(argument);
  // The first match wins, so of two items with the same hot letter "HN" finds the earlier one.
  for (std::size_t index = 0; index < items.size(); ++index) {
    std::string number = std::to_string(index + 1);
    std::string hot_letter(1, items[index].hot_letter);
    if (asked == "NS" && argument == number) return items[index].text;
    if (asked == "NH" && argument == number) return hot_letter;
    if (asked == "SN" && EqualIgnoringCase(argument, Trim(items[index].text))) return number;
    if (asked == "HN" && EqualIgnoringCase(argument.substr(0, 1), hot_letter)) return number;
  }
  return "";
}

}  // namespace toolkit
