// The notation that songs and modules are written in.
//
//     song Small_Hours tempo=120 beat=2 bar=8     beats a minute; steps to a beat and to a bar
//     instrument flute ...                        with the lines after it, as the writers describe
//     part tune flute channel=1 loudness=90 gate=80
//     part tick rim channel=2 pitch=c4
//     section verse
//       tune c5:4 e5:2 f#5 | g5:6 r:2 |
//       tune c5+e5+g5:8 | -:4 bb4! |
//       tick X.x.o.x. |
//     section refrain like verse                  has the parts of `verse` that it does not give
//       tune c6:8 | % | % | % |
//     play verse verse refrain
//
// A note is a pitch (middle C is c4), pitches joined by "+", a rest "r" or a tie "-". Its length in
// steps follows a colon and holds for the line's next notes too; "!" accents it and "?" softens it.
// A word of "X", "x", "o" and "." has a letter for each step: an accented, a plain and a soft
// stroke at the part's pitch, and a rest. "%" is the bar before. Every bar ends in "|" and must be
// full. A part that is shorter than its section repeats. Loudness is in per cent, and so is gate:
// how much of its last step a note sounds for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/tool.h"

namespace music {

using Bytes = std::vector<std::uint8_t>;

/// A line of plain words and `name=value` settings.
class Statement {
 public:
  explicit Statement(tools::Line source);

  /// The first plain word, number 0, says what the line is.
  const std::string& Word(std::size_t number) const;
  /// These fail for a value out of range, and for a missing one that has no `usual`.
  int Number(const std::string& name, int least, int most,
             std::optional<int> usual = std::nullopt) const;
  int Pitch(const std::string& name) const;

  tools::Line line;

 private:
  const std::string& Setting(const std::string& name) const;

  std::vector<std::string> words_;
  std::map<std::string, std::string> settings_;
};

struct Instrument {
  Statement head;
  std::vector<Statement> body;
};

struct Part {
  Statement source;
  /// A place in `Score::instruments`.
  int instrument = 0;
};

/// Times are in steps, and a pitch is a MIDI note number.
struct Note {
  /// A place in `Score::parts`.
  int part = 0;
  int start = 0;
  int length = 0;
  int pitch = 0;
  /// 0 to 1.
  double loudness = 0;
};

struct Score {
  std::string title;
  int steps_per_minute = 0;
  int steps = 0;
  std::vector<Instrument> instruments;
  std::vector<Part> parts;
  /// The whole song, in order of time.
  std::vector<Note> notes;
};

Score ReadScore(const std::filesystem::path& path);

}  // namespace music
