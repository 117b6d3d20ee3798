// What typing into an event table searches for.
#pragma once

#include "reminder/app.h"
#include "reminder/toolkit/table.h"

namespace reminder {

/// The event's text.
toolkit::TableLocator TextLocator(Event& eve, pc::Position at);

/// The event's date, once a whole date has been typed.
toolkit::TableLocator DateLocator(App& app, pc::Position at);

}  // namespace reminder
