// The reviews of the events that are due, and the acknowledgement of a warning.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// Today's warnings. Like the next, it ends by itself when none is left.
void REMNDER(App& app);

/// The warnings of the day `mem.refdate`.
void REMNDER2(App& app);

/// An update form that asks nothing: it writes the event in the buffer as acknowledged.
void SETQ(App& app);

}  // namespace reminder
