// Those who had a share in a winning work without being named for it.
#pragma once

#include <string_view>

namespace trivia {

/// An award file names one winner for a work. Whoever sang on it as well, and is named for another
/// year, must not be offered as a wrong answer: Paul Simon did record "Mrs. Robinson".
bool IsJointWinner(std::string_view person, std::string_view title);

}  // namespace trivia
