// The reminder's global state.
#pragma once

#include "reminder/event.h"
#include "reminder/toolkit/frame.h"
#include "reminder/toolkit/toolkit.h"

namespace reminder {

/// Every procedure of the program takes it as its first argument.
struct App : toolkit::Toolkit {
  explicit App(pc::Machine& runs_on) : Toolkit(runs_on) {}

  /// The event file as a procedure's frame names it.
  toolkit::UsedFile UsesEvents() { return {&events, "EVENT"}; }

  /// The record buffer: what one procedure read last is what the next one sees.
  Event eve;
  EventFile events{machine.files, machine.environment, eve};
};

}  // namespace reminder
