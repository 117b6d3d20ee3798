// A player who knows where the holes are.
#pragma once

#include <cstdlib>
#include <optional>

#include "puzzle/game.h"

namespace puzzle {

struct Move {
  Place step;
  bool with_lid = false;
};

/// One step towards the nearest hole, with a lid if it ends on one.
inline Move BestMove(const Game& game) {
  const Place from = game.walker;
  const auto distance = [&](Place to) { return std::abs(to.x - from.x) + std::abs(to.y - from.y); };
  std::optional<Place> nearest;
  for (int y = 0; y < game.pasture.side(); ++y) {
    for (int x = 0; x < game.pasture.side(); ++x) {
      if (game.pasture.At({x, y}) != Cell::Hole) continue;
      if (!nearest || distance({x, y}) < distance(*nearest)) nearest = {x, y};
    }
  }
  const Place to = nearest.value();
  const Place step =
      to.x != from.x ? Place{to.x > from.x ? 1 : -1, 0} : Place{0, to.y > from.y ? 1 : -1};
  return {step, from + step == to};
}

}  // namespace puzzle
