// The reminder engine as the screens call it.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// Makes today the reference date and marks the events that are due.
void SETSHOW(App& app);

/// Marks the events that are due on `mem.refdate`. The caller has the event file open.
void SETSHOW2(App& app);

}  // namespace reminder
