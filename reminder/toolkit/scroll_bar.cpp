// A list's scroll bar for the mouse.
#include "reminder/toolkit/scroll_bar.h"

#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

// Draws a one-column bar and turns presses on it into keys. `PieceAt` serves both, so a cell acts
// as it looks. The order of the pieces indexes `glyphs` and `kKeys` alike.
enum Piece { kTopEnd, kUpperTrack, kMiddle, kLowerTrack, kBottomEnd };

Piece PieceAt(int row, int height) {
  if (height == 1) return kMiddle;
  if (row == 0) return kTopEnd;
  if (row == height - 1) return kBottomEnd;
  // Height 5 puts the middle at row 2, with one track cell on each side. Height 2 has only the
  // ends.
  const int middle = (height - 1) / 2;
  if (row == middle) return kMiddle;
  return row < middle ? kUpperTrack : kLowerTrack;
}

}  // namespace

void DRAWBAR(Toolkit& kit, Position top, int height, Colours colours, std::string_view glyphs) {
  const runtime::KeptOutput output(kit.screen);
  for (int row = 0; row < height; ++row) {
    kit.screen.Show({top.row + row, top.column}, glyphs.substr(PieceAt(row, height), 1), colours);
  }
}

bool POLLBAR(Toolkit& kit, Position top, int height, Button button) {
  constexpr Key kKeys[] = {Key::Up, Key::PgUp, Key::None, Key::PgDn, Key::Down};
  if (!FFBTNPRSIN(kit, runtime::AreaAt(top, 1, height), button)) return false;
  const Piece piece = PieceAt(FLBTNPRSROW(kit, button) - top.row, height);
  // A press on the middle leaves the key code alone.
  if (piece != kMiddle) kit.key_code = kKeys[piece];
  return piece != kMiddle;
}

}  // namespace toolkit
