// The adapters' own fonts. The build makes them: see tools/text_font.
#pragma once

#include "platform/host/frame.h"

namespace pc {

extern const host::Font kFont14;
extern const host::Font kFont16;

}  // namespace pc
