// A module's samples, built up from sine waves.
//
//     instrument reed root=c5 length=300 loop=400 vibrato=12
//       partial harmonic=1 level=100 attack=30 decay=200 sustain=80
//       partial harmonic=2 level=40 attack=50 decay=100 sustain=50 beats=1
//
// Times are in milliseconds and levels in per cent. A partial rises during `attack` and falls, by
// two thirds in each `decay`, to its `sustain`, where it has arrived after the sample's `length`.
// The `loop` follows, if there is one. It holds whole cycles of everything, so it cannot click: of
// each partial, which may be out of tune by so many `beats` a loop, and of the `vibrato`, which is
// that many cents deep.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/music/score.h"

namespace music {

/// Both lengths are even.
struct Sample {
  std::vector<std::int8_t> points;
  /// So many of the last points repeat.
  int loop_length = 0;
};

/// Played at `rate` points a second, it sounds at the instrument's `root`.
Sample Synthesise(const Instrument& instrument, double rate);

}  // namespace music
