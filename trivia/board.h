// The board: a ring of 22 squares round the edge of the screen, and the centre inside it.
//
// Players, colour slots and squares are all counted from 0.
#pragma once

#include <array>

#include "platform/graphics/geometry.h"
#include "platform/pc/colour.h"

namespace trivia {

inline constexpr int kMaxPlayers = 4;
inline constexpr int kSlots = 5;
inline constexpr int kSquares = 22;

/// The five colour slots, each of which holds a category and has a piece to be won, and the two
/// squares that belong to no slot.
enum class SquareKind { Red, Blue, Yellow, Green, Violet, AnySlot, RollAgain };

struct TBoardSquare {
  SquareKind kind;
  std::array<graphics::Point, kMaxPlayers> spots;  ///< The centre of each player's token.
};

/// Clockwise from the top left corner.
extern const std::array<TBoardSquare, kSquares> Board;

inline constexpr graphics::Rect kBoardCentre = {93, 140, 548, 396};
/// The centre without its edge, in its own coordinates.
inline constexpr graphics::Rect kCentrePage = {1, 1, 454, 255};

inline constexpr std::array<pc::Colour, kSlots> ColourSlot = {
    pc::Colour::LightRed, pc::Colour::LightBlue, pc::Colour::Yellow, pc::Colour::LightGreen,
    pc::Colour::LightMagenta};

inline constexpr std::array<pc::Colour, kMaxPlayers> kPlayerColours = {
    pc::Colour::Red, pc::Colour::Blue, pc::Colour::Green, pc::Colour::Magenta};

}  // namespace trivia
