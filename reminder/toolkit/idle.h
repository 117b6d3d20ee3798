// What goes on while a screen waits for the user.
#pragma once

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Feeds one queued key; or else renews the colours after a long absence, keeps the status line,
/// blanks the screen after a minute without the user, and turns a mouse press into a key.
void ZUV_IDLE(Toolkit& kit);

}  // namespace toolkit
