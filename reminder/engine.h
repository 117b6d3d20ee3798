// The reminder engine: which events are due on a given day.
#pragma once

#include <optional>

#include "reminder/event.h"

namespace reminder {

/// The event as a pass on `reference` leaves it, or nothing if it is not to be written.
std::optional<Event> Reviewed(const Event& event, runtime::DayNumber reference);

/// One pass over the open file: every event is reviewed or, after an error, none.
[[nodiscard]] runtime::Error ReviewAll(EventFile& file, runtime::DayNumber reference);

}  // namespace reminder
