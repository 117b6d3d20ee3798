// Packing the event file.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// Gives back the room of deleted events. If that fails it says why, and the file is as it was.
void PACKIT(App& app);

}  // namespace reminder
