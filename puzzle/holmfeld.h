// The state of the program, which every screen works on.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/pc/machine.h"
#include "puzzle/fader.h"
#include "puzzle/game.h"
#include "puzzle/images.h"
#include "puzzle/keys.h"
#include "puzzle/lettering.h"
#include "puzzle/music.h"

namespace puzzle {

struct Holmfeld {
  /// Covers an area whose corners lie on the grid of tiles with the background.
  void TileBackground(graphics::Rect area = graphics::kScreen);

  pc::Machine& machine;
  graphics::Canvas canvas{machine.video};
  Lettering text{canvas, machine.random};
  Fader fader{machine};
  Keys keys{machine};
  Music music{machine};
  Images images;
  Game game;
};

}  // namespace puzzle
