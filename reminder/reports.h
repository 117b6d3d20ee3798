// The three reports.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// The events that are due today.
void PRINTOUT(App& app);

/// All events, by date.
void DATEPRIN(App& app);

/// The events of a range of dates that it asks for.
void SELREPT(App& app);

}  // namespace reminder
