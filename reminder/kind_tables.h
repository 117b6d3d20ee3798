// The tables of the events of one kind, through which events are added, changed and deleted.
#pragma once

#include "reminder/app.h"

namespace reminder {

void ONETIME(App& app);
void ANNUAL(App& app);
void MONTHLY(App& app);
void WEEKLY(App& app);
void DAILY(App& app);
void SUBWEEK(App& app);
void INCRMENT(App& app);

}  // namespace reminder
