// The views of the events of all kinds together, which can be filtered and changed but not added
// to.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// By text.
void EVENTS(App& app);

/// By date.
void CHRONTBL(App& app);

/// By date, within the range that it asks for first.
void FILTABLE(App& app);

}  // namespace reminder
