/*
 * Applies the rules to the state of a game. Walking and placing lids never end a level themselves,
 * so `TestForEnd` has to follow each action.
 */
#include "puzzle/game.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr int kPointsPerHoleAndLevel = 5;

}  // namespace

void Game::StartLevel(pc::Random& random) {
  LevelState = Outcome::Playing;
  ++Level;
  // Size number 1 at level 3 gives 3 * 3 = 9 holes, and 9 + 3 / 2 = 10 more lids.
  const int holes = (2 * size.number + 1) * Level;
  LidsLeft += holes + Level / 2;
  pasture = GeneratePasture(size.GridSide, holes, random);
  // Holes beyond the pasture's capacity must not count, or the level could never be won.
  HolesLeft = std::min(holes, pasture.Capacity());
  walker = {};
}

bool Game::Walk(Place step) {
  if (!pasture.Contains(walker + step)) return false;
  walker = walker + step;
  return true;
}

void Game::PutLid() {
  --LidsLeft;
  if (pasture.At(walker) != Cell::Hole) return;
  pasture.Set(walker, Cell::Lid);
  --HolesLeft;
  Score = std::min(Score + kPointsPerHoleAndLevel * Level, kMaxScore);
}

void Game::TestForEnd() {
  // The last test that holds decides, so a walker in an open hole has fallen whatever the counts
  // say.
  if (HolesLeft == 0) LevelState = Outcome::Covered;
  if (LidsLeft < HolesLeft) LevelState = Outcome::TooFewLids;
  if (pasture.At(walker) == Cell::Hole) LevelState = Outcome::Fell;
}

}  // namespace puzzle
