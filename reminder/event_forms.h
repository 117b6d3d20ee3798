// The update forms, one for each kind of event.
//
// Each adds, changes or deletes the event in the record buffer as `zuv.action` says, and sets the
// action to `None` when it has.
#pragma once

#include "reminder/app.h"

namespace reminder {

void UPDONCE(App& app);
void UPDANNL(App& app);
void UPDMONTH(App& app);
void UPDWEEK(App& app);
void UPDDAILY(App& app);
void UPD_INC(App& app);
void UPDSUB(App& app);

/// The form of that kind.
void UpdateEvent(App& app, Kind kind);
/// The form of the event's own kind. An event of no known kind gets none, and the action stays.
void UpdateEvent(App& app);

}  // namespace reminder
