/*
 * Paints the centre of the board and animates the die in it. DrawBoardCentre clears the viewport
 * and repaints it all from the game and the settings, while RollDie paints over the die alone.
 * RollDie keeps each face in game.DieFace, so the next full repaint shows the face that was
 * rolled.
 */
#include "trivia/board_centre.h"

#include "trivia/drawing.h"
#include "trivia/effects.h"

namespace trivia {
namespace {

constexpr std::array<Point, kMaxPlayers> kPieCentres = {
    {{320, 40}, {320, 110}, {400, 40}, {400, 110}}};
constexpr int kPieRadius = 25;
// Five slots of 72 degrees close the circle without a gap.
constexpr int kSliceDegrees = 360 / kSlots;

// No pip lists this face, so DrawDie leaves a bare white square.
constexpr int kBlankDie = 0;
constexpr std::chrono::milliseconds kTumblePause{50};

struct Pip {
  Point at;
  // The digits of the faces that show this pip. Face 5 is in both "2456" pips, both "3456" pips
  // and the "135" one in the middle, which makes five.
  std::string_view faces;
};

constexpr Pip kPips[] = {{{352, 162}, "2456"}, {{368, 162}, "3456"}, {{352, 170}, "6"},
                         {{360, 170}, "135"},  {{368, 170}, "6"},    {{352, 178}, "3456"},
                         {{368, 178}, "2456"}};

void DrawDie(Canvas& canvas, int face) {
  DrawBar(canvas, {344, 154, 376, 186}, Colour::White);
  for (const Pip& pip : kPips) {
    if (pip.faces.find('0' + face) != std::string_view::npos) {
      DrawDisc(canvas, pip.at, 3, Colour::Brown, Colour::Brown);
    }
  }
}

void DrawLegend(Canvas& canvas, const SlotCategories& categories) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int y = 20 + 35 * slot;
    DrawBar(canvas, RectAt({35, y}, {50, 25}), ColourSlot[slot]);
    DrawText(canvas, {.colour = Colour::Yellow, .scale = kLarge}, {100, y},
             NameOf(categories[slot]));
  }
}

void DrawPlayerPieces(Canvas& canvas, const Game& game, int player) {
  // A slot not yet won is dotted in the player's own colour, and a won one is filled with the
  // slot's colour.
  const graphics::Fill empty = {kPlayerColours[player], graphics::Pattern::CloseDot};
  canvas.SetColour(kPlayerColours[player]);
  canvas.Circle(kPieCentres[player], kPieRadius);
  for (int slot = 0; slot < kSlots; ++slot) {
    canvas.SetFill(game.Pieces[player][slot] ? graphics::Fill{ColourSlot[slot]} : empty);
    canvas.PieSlice(kPieCentres[player], slot * kSliceDegrees, (slot + 1) * kSliceDegrees,
                    kPieRadius);
  }
}

void DrawScoreboard(Laurel& laurel) {
  for (int player = 0; player < laurel.settings.PlayerCount; ++player) {
    const Colour colour = player == laurel.game.CurrentPlayer ? Colour::Yellow : Colour::White;
    DrawText(laurel.canvas, {.colour = colour, .horizontal = Horizontal::Centre},
             kPieCentres[player] - Point{0, 40}, laurel.settings.PlayerNames[player]);
    DrawPlayerPieces(laurel.canvas, laurel.game, player);
  }
}

}  // namespace

void DrawBoardCentre(Laurel& laurel) {
  laurel.canvas.ClearViewport();
  DrawLegend(laurel.canvas, laurel.game.ChosenCategories);
  DrawScoreboard(laurel);
  DrawDie(laurel.canvas, laurel.game.DieFace);
}

int RollDie(Laurel& laurel) {
  for (const int face : TumbleDie(laurel.machine.random)) {
    // The blank die between two faces lets the player see a new throw even when the same face
    // comes twice running.
    DrawDie(laurel.canvas, kBlankDie);
    laurel.machine.Delay(kTumblePause);
    laurel.game.DieFace = face;
    DrawDie(laurel.canvas, face);
    DieClickSound(laurel);
    laurel.machine.Delay(kTumblePause);
  }
  return laurel.game.DieFace;
}

}  // namespace trivia
