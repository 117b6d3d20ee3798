// The rules of a game: its levels, walking, lids and points. Nothing here draws or reads a key.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/pc/random.h"
#include "puzzle/pasture.h"

namespace puzzle {

enum class Outcome { Playing, Covered, GivenUp, TooFewLids, Fell };

/// The most that the score file can hold. A score stops there.
inline constexpr int kMaxScore = std::numeric_limits<std::int16_t>::max();

struct Game {
  /// Digs the next level's holes, adds its lids to the stock and puts the walker in the corner.
  void StartLevel(pc::Random& random);

  /// Moves the walker, unless the step leads off the pasture. Tells whether he moved.
  bool Walk(Place step);
  /// Spends a lid on the walker's cell. It is lost if there is no hole.
  void PutLid();
  /// Ends the level if it is won or lost.
  void TestForEnd();

  PastureSize size = kPastureSizes.front();
  int Level = 0;
  int Score = 0;
  int LidsLeft = 0;  ///< They carry over from level to level.
  int HolesLeft = 0;
  Outcome LevelState = Outcome::Playing;
  Pasture pasture;
  Place walker;  ///< His cell: `WalkerX` and `WalkerY`.
};

}  // namespace puzzle
