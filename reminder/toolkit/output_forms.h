// The forms that complete the choice of a report's target.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Asks for the number of copies and the port, and calls `SAAPRINT`.
void SAA_PJ(Toolkit& kit);

/// Asks for the name of the disk file, and calls `SAACOPY`.
void SAA_CJ(Toolkit& kit);

}  // namespace toolkit
