// Choice strings, such as "Monday|Tuesday|T~Hursday": the items of a pick list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct Choice {
  std::string text;  ///< With its indentation, without the "~".
  char hot_letter;   ///< The one after the "~", or else the first.
};

/// The items between the "|"s that are not blank.
std::vector<Choice> Choices(std::string_view choices);

/// Answers a question about a choice string; empty where nothing matches. Items count from 1.
///
///     LC  the number of items
///     NS  the text of item `argument`         SN  the number of the item with that text
///     NH  the hot letter of item `argument`   HN  the number of the item with that hot letter
std::string LIST(std::string_view mode, std::string_view choices, std::string_view argument = "");

}  // namespace toolkit
