// The rules of a turn. Nothing here draws or reads a key.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/pc/random.h"
#include "trivia/board.h"
#include "trivia/category.h"

namespace trivia {

using SlotCategories = std::array<Category, kSlots>;

inline constexpr SlotCategories DefaultCategories = {
    Category::Record, Category::Album, Category::Song, Category::MaleVocal, Category::FemaleVocal};

/// Five different categories.
SlotCategories RandomCategories(pc::Random& random);

inline constexpr int kDieFaces = 6;

/// The one to twelve faces that a rolling die shows. It comes to rest on the last.
std::vector<int> TumbleDie(pc::Random& random);

/// `Unasked` is for award data that gave no question; it costs the player nothing.
enum class Outcome { Wrong, Right, Quit, Unasked };

/// Where a game stands.
struct Game {
  /// Back to the first square, with no pieces and the first player's turn.
  void Restart();

  /// Moves the current player on by one square.
  void Step();

  /// The slot that the current player's square asks about; none on the square that rolls again.
  std::optional<int> SlotToAsk(pc::Random& random) const;

  /// A right answer wins the slot's piece and keeps the turn; a wrong one passes it on.
  void Settle(int slot, Outcome outcome, int player_count);

  void AwardPiece(int slot) { Pieces[CurrentPlayer].set(slot); }
  void ClearPieces() { Pieces = {}; }
  bool HasWon(int player) const { return Pieces[player].all(); }

  SlotCategories ChosenCategories = DefaultCategories;
  std::array<std::bitset<kSlots>, kMaxPlayers> Pieces{};
  std::array<int, kMaxPlayers> TokenSquare{};
  int CurrentPlayer = 0;
  int DieFace = kDieFaces;
  bool FirstTurn = true;  ///< Until the first turn menu of a visit has been shown.
};

}  // namespace trivia
