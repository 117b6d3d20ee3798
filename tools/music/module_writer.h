// A score as a four-channel module.
//
// A step is a row. A channel plays one note at a time, from two octaves below its instrument's
// `root` to a seventh above it. In a rest a looped sample fades out, and any other rings on.
#pragma once

#include "tools/music/score.h"

namespace music {

Bytes WriteModule(const Score& score);

}  // namespace music
