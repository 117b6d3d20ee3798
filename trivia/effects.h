// The tunes of the PC speaker. Each is waited for, and leaves the speaker off.
#pragma once

#include "trivia/laurel.h"

namespace trivia {

/// While `EffectsOn` is not set they are silent and take no time.
void StepSound(Laurel& laurel);
void DieClickSound(Laurel& laurel);
void CorrectSound(Laurel& laurel);
void WrongSound(Laurel& laurel);
void FanfareSound(Laurel& laurel);

}  // namespace trivia
