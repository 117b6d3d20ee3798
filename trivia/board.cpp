/*
 * Works out where the tokens stand on each square of the ring. One helper for each side fixes the
 * coordinate that its squares share and the spacing of the spots, so the table gives only the
 * place along the side and the kind.
 */
#include "trivia/board.h"

namespace trivia {
namespace {

using enum SquareKind;

/// The spots make a block of two by two, of which `first` is the top left.
constexpr TBoardSquare Square(SquareKind kind, graphics::Point first, int across, int down) {
  const auto [x, y] = first;
  // Player 1 stands below player 0, and players 2 and 3 to their right: Top(120, Yellow) gives
  // (120, 20), (120, 60), (160, 20) and (160, 60).
  return {kind, {{{x, y}, {x, y + down}, {x + across, y}, {x + across, y + down}}}};
}

constexpr TBoardSquare Top(int x, SquareKind kind) { return Square(kind, {x, 20}, 40, 40); }
constexpr TBoardSquare Right(int y, SquareKind kind) { return Square(kind, {570, y}, 40, 40); }
constexpr TBoardSquare Bottom(int x, SquareKind kind) { return Square(kind, {x, 420}, 40, 35); }
constexpr TBoardSquare Left(int y, SquareKind kind) { return Square(kind, {30, y}, 30, 40); }

}  // namespace

constexpr std::array<TBoardSquare, kSquares> Board = {
    Top(30, AnySlot),   Top(120, Yellow),   Top(210, Blue),      Top(300, Red),
    Top(390, Violet),   Top(480, Green),    Top(570, Blue),      Right(100, Yellow),
    Right(180, Red),    Right(260, Violet), Right(340, Green),   Bottom(570, RollAgain),
    Bottom(480, Blue),  Bottom(390, Red),   Bottom(300, Violet), Bottom(210, Yellow),
    Bottom(120, Green), Bottom(30, Red),    Left(340, Violet),   Left(260, Yellow),
    Left(180, Blue),    Left(100, Green)};

}  // namespace trivia
