// The menu bar and its pull-downs, from which every other screen is reached.
#pragma once

#include "reminder/app.h"

namespace reminder {

/// The title screen, and then the bar until Esc or the quit flag.
void MAIN(App& app);

void CALENDAR(App& app);
void EVENTMNU(App& app);
void TOOLS(App& app);
void QUIT(App& app);

/// Sets the quit flag, at which the open menus leave one after the other.
void SETQUIT(App& app);

}  // namespace reminder
