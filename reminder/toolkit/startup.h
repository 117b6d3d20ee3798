// The toolkit's side of the program's beginning and end.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Sets up colours, glyphs, mouse, aliases and files, and draws the spool file's name. It defines
/// `ZUV_IDLE` and `PROGEXIT`, and makes the program's `CKBREAK` the exit procedure.
void INIT_ZUV(Toolkit& kit);

/// Leaves the screen as the program found it. It does no harm to run twice.
void PROGEXIT(Toolkit& kit);

}  // namespace toolkit
