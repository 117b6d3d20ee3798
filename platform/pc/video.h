// The display adapter: which kind it is, which mode it is in, and its memory for either mode.
#pragma once

#include "platform/host/frame.h"
#include "platform/pc/colour.h"
#include "platform/pc/planar_screen.h"
#include "platform/pc/text_screen.h"

namespace pc {

enum class Adapter { Vga, Ega, Cga, Mono };

/// A lesser adapter ignores what it lacks: only a VGA shows its colour registers and has the
/// graphics mode, and only a VGA or an EGA shows loaded glyphs.
class Video {
 public:
  explicit Video(Adapter adapter);

  Adapter adapter() const { return adapter_; }
  bool InGraphicsMode() const { return graphics_; }

  /// Setting a mode clears the screen and restores font and colours. False without a VGA.
  [[nodiscard]] bool SetGraphicsMode();
  void SetTextMode();

  /// A picture takes over the memory of `spare`.
  host::Frame Frame(host::Picture spare = {}) const;

  TextScreen text;
  PlanarScreen pixels;
  ColourRegisters colours;

 private:
  Adapter adapter_;
  bool graphics_ = false;
};

}  // namespace pc
