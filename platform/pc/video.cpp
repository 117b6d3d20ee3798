#include "platform/pc/video.h"

#include <utility>

#include "platform/pc/adapter_fonts.h"

namespace pc {
namespace {

int GlyphHeight(Adapter adapter) { return (adapter == Adapter::Ega ? kFont14 : kFont16).height; }

/// A monochrome adapter knows dark, lit and bright, and one way round of dark on lit. A character
/// in the colour of its background is hidden there, as on any other adapter.
std::uint8_t Monochrome(Cell cell) {
  const bool bright = cell.Foreground() >= Number(Colour::DarkGrey);
  const bool dark = cell.Foreground() % Number(Colour::DarkGrey) == 0;
  if (cell.Foreground() == cell.Background()) {
    const Colour shade =
        cell.Background() == Number(Colour::LightGrey) ? Colour::LightGrey : Colour::Black;
    return Attribute(shade, shade);
  }
  if (dark && cell.Background() == Number(Colour::LightGrey)) {
    return Attribute(Colour::Black, Colour::LightGrey, cell.Blinks());
  }
  if (dark && cell.Background() == 0) return Attribute(Colour::Black, Colour::Black);
  return Attribute(bright ? Colour::White : Colour::LightGrey, Colour::Black, cell.Blinks());
}

}  // namespace

Video::Video(Adapter adapter) : text(GlyphHeight(adapter)), adapter_(adapter) {}

bool Video::SetGraphicsMode() {
  if (adapter_ != Adapter::Vga) return false;
  graphics_ = true;
  pixels = {};
  colours = {};
  return true;
}

void Video::SetTextMode() {
  graphics_ = false;
  text = TextScreen(GlyphHeight(adapter_));
  colours = {};
}

host::Frame Video::Frame(host::Picture spare) const {
  if (graphics_) return pixels.Frame(colours.Shown(), std::move(spare));
  host::TextFrame frame =
      text.Frame((adapter_ == Adapter::Vga ? colours : ColourRegisters{}).Shown());
  if (adapter_ == Adapter::Cga || adapter_ == Adapter::Mono) frame.font = kFont16;
  if (adapter_ == Adapter::Mono) {
    for (Cell& cell : frame.cells) cell.attribute = Monochrome(cell);
  }
  return frame;
}

}  // namespace pc
