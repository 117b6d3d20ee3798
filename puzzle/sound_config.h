// The configuration file, which says whether there is to be sound.
#pragma once

#include "platform/pc/machine.h"

namespace puzzle {

/// Whether sound is on. Without a file it asks on the text console and writes one. Throws
/// `pc::FileError`.
bool ReadSoundConfig(pc::Machine& machine);

}  // namespace puzzle
