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

  /// A fade-out remembers the colours, and a fade-in brings them back.
  void FadeOut(int steps = kQuickSteps);
  void FadeOutFull() { FadeOut(kFullSteps); }
  void FadeIn(int steps = kQuickSteps);

 private:
  static constexpr int kQuickSteps = 15;
  static constexpr int kFullSteps = 63;

  void Step(int part, int whole);

  pc::Machine& machine_;
  Palette SavedPalette{};
};

}  // namespace puzzle
