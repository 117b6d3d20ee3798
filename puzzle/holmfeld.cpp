/*
 * Lays the background tile over an area, whose right and bottom edges are inclusive.
 */
#include "puzzle/holmfeld.h"

namespace puzzle {

void Holmfeld::TileBackground(graphics::Rect area) {
  for (int y = area.top; y <= area.bottom; y += kTilePixels) {
    for (int x = area.left; x <= area.right; x += kTilePixels) {
      canvas.PutImage({x, y}, images.BackgroundTile);
    }
  }
}

}  // namespace puzzle
