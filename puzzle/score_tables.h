// The top 100 of each pasture size, and the file that keeps them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/pc/files.h"
#include "puzzle/pasture.h"

namespace puzzle {

inline constexpr int kPlaces = 100;
inline constexpr std::size_t kMaxNameLength = 7;

struct ScoreEntry {
  std::string name = "...";
  int level = 0;  ///< The level in which the game ended.
  int score = 0;

  bool operator==(const ScoreEntry&) const = default;
};

/// Entries in order of falling score. Places count from 1.
struct ScoreTable {
  /// The place that a score earns, below all that equal it.
  std::optional<int> PlaceFor(int score) const;
  /// Moves the entries from that place on down by one; the last one drops out.
  void Insert(int place, ScoreEntry entry);
  const ScoreEntry& At(int place) const { return entries[place - 1]; }

  bool operator==(const ScoreTable&) const = default;

  std::array<ScoreEntry, kPlaces> entries;
};

/// The file holds them one after the other, 1,200 bytes each: 100 `Names` as a length byte and
/// seven characters, then 100 `Levels`, then 100 `Scores`, both as signed little-endian words.
using ScoreTables = std::array<ScoreTable, kPastureSizes.size()>;

/// All three throw `pc::FileError`. A failed write leaves the old file whole.
ScoreTables ReadScoreTables(const pc::Files& files);
void WriteScoreTables(const pc::Files& files, const ScoreTables& tables);
void ResetScoreTables(const pc::Files& files);

}  // namespace puzzle
