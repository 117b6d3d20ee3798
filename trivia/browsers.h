// The two browsers of the winners by year.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// Each starts at its first year and returns on Quit.
void BrowseAwards(Laurel& laurel);
void BrowseVideoAwards(Laurel& laurel);

}  // namespace trivia
