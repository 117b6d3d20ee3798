// A score as a CMF song.
//
//     instrument horn feedback=5 additive=0
//       modulator multiple=1 level=24 attack=7 decay=3 sustain=1 release=7 held=1
//       carrier multiple=1 level=2 attack=8 decay=2 sustain=1 release=7 held=1 vibrato=1
//
// The numbers are the chip's own: level and sustain count down from the loudest, and higher rates
// are faster. An operator may also have `tremolo=1`, a `wave`, and a `scaling` of 1 to 3 by which
// it softens towards the treble. Channels 12 to 16 are the bass drum, the snare drum, the tom-tom,
// the cymbal and the hi-hat, of which the last four need only a modulator; a song that uses them
// has six voices for its other parts, not nine.
#pragma once

#include "tools/music/score.h"

namespace music {

/// Fails if the score needs more voices than the chip has.
Bytes WriteCmf(const Score& score);

}  // namespace music
