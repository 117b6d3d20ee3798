// Made-up events, for measuring the reminder.
#pragma once

#include <vector>

#include "reminder/event.h"

namespace tools {

/// An even mix of the seven kinds as their forms would store them, with dates around `today`. The
/// same arguments give the same events, and no two texts are alike.
std::vector<reminder::Event> SampleEvents(int count, runtime::DayNumber today);

}  // namespace tools
