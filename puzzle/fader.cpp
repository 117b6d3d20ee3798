/*
 * Fades the screen by rewriting the colour registers. `FadeOut` copies them before it dims them,
 * and `FadeIn` brightens that same copy, so it depends on an earlier fade-out.
 */
#include "puzzle/fader.h"

#include <chrono>

namespace puzzle {
namespace {

constexpr std::chrono::milliseconds kStepPause{10};

/// For each colour, the colour register that shows it.
constexpr auto& PaletteMap = pc::kDefaultPaletteRegisters;

}  // namespace

void Fader::Show(const Palette& palette, int part, int whole) {
  const auto dimmed = [=](int primary) {
    // Multiplies first, since `part / whole` alone would be 0 for every part below the whole: 42
    // at step 5 of 15 gives 210 / 15 = 14.
    return static_cast<std::uint8_t>(primary * part / whole);
  };
  for (int colour = 0; colour < pc::kColours; ++colour) {
    const auto [red, green, blue] = palette[colour];
    SetDacColor(PaletteMap[colour], {dimmed(red), dimmed(green), dimmed(blue)});
  }
}

void Fader::FadeOut(int steps) {
  for (int colour = 0; colour < pc::kColours; ++colour) {
    SavedPalette[colour] = GetDacColor(PaletteMap[colour]);
  }
  for (int part = steps; part >= 0; --part) Step(part, steps);
}

void Fader::FadeIn(int steps) {
  for (int part = 0; part <= steps; ++part) Step(part, steps);
}

void Fader::Step(int part, int whole) {
  Show(SavedPalette, part, whole);
  machine_.Delay(kStepPause);
}

}  // namespace puzzle
