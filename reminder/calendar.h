// The month calendar.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// Opens on the reference date, or on today, and shows the review of each day that is picked.
void CALENDA(App& app);

}  // namespace reminder
