// The menu that asks where a report goes.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// While `zuv.reporttarget` is `Ask`, it returns with the user's choice, or with none. Called with
/// that choice, it delivers the spool file and stays open for further deliveries.
void SAAREDIR(Toolkit& kit);

}  // namespace toolkit
