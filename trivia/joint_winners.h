// Those who had a share in a winning work without being named for it.
#pragma once

#include <string_view>

#include "trivia/awards.h"

namespace trivia {

/// An award file names one winner for a work. Whoever else had a share in it, and is named for
/// another year, must not be offered as a wrong answer; nor may an act that holds a member of the
/// winning act, either way round. Paul Simon did record "Mrs. Robinson", and "John Lennon & Yoko
/// Ono" is no wrong answer for what the Beatles made, nor the Beatles for what those two made.
bool IsJointWinner(std::string_view person, const Award& won);

}  // namespace trivia
