/*
 * Draws the players' tokens over the board and moves them by putting back the saved background,
 * changing the position and drawing again. The saved images live in the shared state, so tokens
 * must have been placed before they are first lifted. Lifting works out each area from the current
 * square, so it has to come before the position changes.
 */
#include "trivia/tokens.h"

#include <string>

#include "trivia/drawing.h"
#include "trivia/effects.h"

namespace trivia {
namespace {

constexpr int kRadius = 15;
constexpr std::chrono::milliseconds kStepPause{100};
constexpr std::array<Point, kMaxPlayers> kNumberOffsets = {{{2, -5}, {1, -5}, {2, -5}, {2, -5}}};
constexpr TextStyle kNumber = {.colour = Colour::Yellow,
                               .font = Font::Gothic,
                               .size = 3,
                               .horizontal = Horizontal::Centre,
                               .vertical = Vertical::Centre};

Point SpotOf(const Game& game, int player) { return Board[game.TokenSquare[player]].spots[player]; }

Rect AreaOf(const Game& game, int player) {
  return RectAt(SpotOf(game, player) - Point{kRadius, kRadius}, {2 * kRadius, 2 * kRadius});
}

void DrawToken(Laurel& laurel, int player) {
  const Point spot = SpotOf(laurel.game, player);
  DrawDisc(laurel.canvas, spot, kRadius, kPlayerColours[player], Colour::Yellow);
  DrawText(laurel.canvas, kNumber, spot + kNumberOffsets[player], std::to_string(player + 1));
}

/// Neighbours on the left side overlap by a column of pixels. All are lifted and placed together,
/// so that no background ever holds another token's rim.
void LiftTokens(Laurel& laurel) {
  const ScopedViewport screen(laurel.canvas, kWholeScreen);
  // Covers all four players, not just those in the game, because the count may have changed since
  // the tokens were drawn.
  for (int player = 0; player < kMaxPlayers; ++player) {
    laurel.canvas.PutImage(AreaOf(laurel.game, player).TopLeft(), laurel.TokenBackground[player]);
  }
}

}  // namespace

void PlaceTokens(Laurel& laurel) {
  const ScopedViewport screen(laurel.canvas, kWholeScreen);
  for (int player = 0; player < kMaxPlayers; ++player) {
    laurel.TokenBackground[player] = laurel.canvas.GetImage(AreaOf(laurel.game, player));
  }
  // Starts only after all backgrounds are saved, and draws just the players in the game.
  for (int player = 0; player < laurel.settings.PlayerCount; ++player) DrawToken(laurel, player);
}

void MoveToken(Laurel& laurel, int steps) {
  // Shows each square on the way: six steps pause for 600 milliseconds in all.
  for (int step = 0; step < steps; ++step) {
    LiftTokens(laurel);
    laurel.game.Step();
    PlaceTokens(laurel);
    StepSound(laurel);
    laurel.machine.Delay(kStepPause);
  }
}

void NewGame(Laurel& laurel) {
  LiftTokens(laurel);
  laurel.game.Restart();
  PlaceTokens(laurel);
  FanfareSound(laurel);
}

}  // namespace trivia
