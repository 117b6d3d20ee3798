// Taking the spool file to the screen, a port or a disk file.
//
// While `zuv.reporttarget` says that the report is still to be built, each of these only records
// itself as the choice. Otherwise it delivers, tells the user of a failure, and leaves the target
// at `Now`. The answer is false after a failure.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

bool SAA2SCRN(Toolkit& kit);

/// Sends `x_p.Copies` copies to `x_p.device`, and stops at the first that fails.
bool SAAPRINT(Toolkit& kit);

/// Writes the file `x_p.FileName`.
bool SAACOPY(Toolkit& kit);

}  // namespace toolkit
