// The whole program on a test PC, with ways to play it and to read its screen.
#pragma once

#include <gtest/gtest.h>

#include "puzzle/holmfeld.h"
#include "puzzle/score_tables.h"
#include "tests/puzzle/player.h"
#include "tests/support/test_pc.h"

namespace puzzle {

class HolmfeldTest : public testing::Test {
 protected:
  ~HolmfeldTest() override { pc.Stop(); }

  void Start();
  /// Starts the program for the first time, and goes through the question and the intro.
  void OpenMenu(bool with_sound = false);
  void Restart();

  void WinLevel();
  /// Wins the level, gives the next one up and goes on to the score table.
  void WinOneLevelAndGiveUp();

  /// Whether the screen has that text in that place, in the colours of its face.
  bool Shows(const Label& label);
  bool Shows(Point at, const graphics::Image& image);
  bool ShowsCell(Place at, Cell cell);
  bool ShowsWalker(Place at, Cell cell);

  Game& game() { return app->game; }
  const pc::Files& files() { return pc.machine().files; }

  support::TestPc pc;
  /// The program's state, while it runs.
  Holmfeld* app = nullptr;

 private:
  const ImageSet& images() { return app->images.sets[game().size.number - 1]; }
  Point CornerOf(Place at) {
    return {at.x * game().size.CellPixels, at.y * game().size.CellPixels};
  }
};

}  // namespace puzzle
