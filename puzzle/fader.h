// The fades between screens. A screen is drawn while the colours are black, and then faded in.
#pragma once

#include "platform/pc/machine.h"
#include "puzzle/palettes.h"

namespace puzzle {

class Fader {
 public:
  explicit Fader(pc::Machine& machine) : machine_(machine) {}

  /// Shows a palette at `part` / `whole` of its brightness.
  void Show(const Palette& palette, int part = 1, int whole = 1);
  void SetGamePalette() { Show(kGamePalette); }

  /// A fade-out remembers the colours, and a fade-in brings them back.
  void FadeOut(int steps = kQuickSteps);
  void FadeOutFull() { FadeOut(kFullSteps); }
  void FadeIn(int steps = kQuickSteps);

 private:
  static constexpr int kQuickSteps = 15;
  static constexpr int kFullSteps = 63;

  void SetDacColor(int index, pc::DacColour value) { machine_.video.colours.SetDac(index, value); }
  pc::DacColour GetDacColor(int index) const { return machine_.video.colours.Dac(index); }
  void Step(int part, int whole);

  pc::Machine& machine_;
  Palette SavedPalette{};
};

}  // namespace puzzle
