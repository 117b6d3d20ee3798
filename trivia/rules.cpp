/*
 * Applies the rules of a turn to the game's state, with chance drawn from the generator that the
 * caller passes in.
 */
#include "trivia/rules.h"

#include <algorithm>
#include <numeric>

namespace trivia {

SlotCategories RandomCategories(pc::Random& random) {
  std::vector<int> left(kCategories);
  std::iota(left.begin(), left.end(), 0);
  SlotCategories chosen{};
  for (Category& category : chosen) {
    const auto drawn = left.begin() + random.Below(left.size());
    category = static_cast<Category>(*drawn);
    // Erasing each drawn number keeps the five categories different.
    left.erase(drawn);
  }
  return chosen;
}

std::vector<int> TumbleDie(pc::Random& random) {
  int turns = random.Between(0, kDieFaces);
  turns += random.Between(0, kDieFaces);
  // Two zeros would leave no face to rest on, so there is at least one.
  std::vector<int> faces(std::max(turns, 1));
  for (int& face : faces) face = random.Between(1, kDieFaces);
  return faces;
}

void Game::Restart() {
  ClearPieces();
  TokenSquare = {};
  CurrentPlayer = 0;
}

void Game::Step() { TokenSquare[CurrentPlayer] = (TokenSquare[CurrentPlayer] + 1) % kSquares; }

std::optional<int> Game::SlotToAsk(pc::Random& random) const {
  const SquareKind kind = Board[TokenSquare[CurrentPlayer]].kind;
  if (kind == SquareKind::RollAgain) return std::nullopt;
  // The other kinds of square are numbered as their slots.
  return kind == SquareKind::AnySlot ? random.Below(kSlots) : static_cast<int>(kind);
}

void Game::Settle(int slot, Outcome outcome, int player_count) {
  if (outcome == Outcome::Right) AwardPiece(slot);
  // Quit and Unasked change nothing; the last player is followed by player 0.
  if (outcome == Outcome::Wrong) CurrentPlayer = (CurrentPlayer + 1) % player_count;
}

}  // namespace trivia
