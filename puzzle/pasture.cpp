/*
 * Digs the holes at random and then posts the signs, which must come last because they count the
 * finished holes.
 */
#include "puzzle/pasture.h"

#include <algorithm>

namespace puzzle {

// Counts the cell itself too, which adds nothing for `PostSigns`, as it asks only about cells
// without a hole.
int Pasture::HolesAround(Place at) const {
  int holes = 0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) holes += At(at + Place{x, y}) == Cell::Hole ? 1 : 0;
  }
  return holes;
}

void Pasture::PostSigns() {
  for (int x = 0; x < side_; ++x) {
    for (int y = 0; y < side_; ++y) {
      if (At({x, y}) != Cell::Hole) Set({x, y}, Sign(HolesAround({x, y})));
    }
  }
}

Pasture GeneratePasture(int side, int holes, pc::Random& random) {
  Pasture pasture(side);
  // Without the cap a full pasture would keep this loop running; side 8 takes 60 holes.
  for (int to_dig = std::min(holes, pasture.Capacity()); to_dig > 0;) {
    const Place at{random.Below(side), random.Below(side)};
    const bool in_start_block = at.x <= 1 && at.y <= 1;
    if (in_start_block || pasture.At(at) == Cell::Hole) continue;
    pasture.Set(at, Cell::Hole);
    --to_dig;
  }
  pasture.PostSigns();
  return pasture;
}

}  // namespace puzzle
