// The colours of the game and those of its intro.
#pragma once

#include <array>

#include "platform/pc/colour.h"

namespace puzzle {

using Palette = std::array<pc::DacColour, pc::kColours>;

inline constexpr Palette kGamePalette = {{
    {0, 0, 0},
    {0, 0, 32},
    {24, 32, 0},
    {0, 40, 32},
    {32, 0, 0},
    {40, 0, 32},
    {40, 20, 0},
    {40, 40, 40},
    {20, 20, 20},
    {20, 20, 63},
    {48, 54, 8},
    {32, 48, 48},
    {63, 32, 8},
    {63, 48, 16},
    {63, 54, 32},
    {63, 60, 54},
}};

/// The colours of the game's texts, named for their look in `kGamePalette`.
enum class Ink {
  Olive = 2,
  Maroon = 4,
  Plum = 5,
  Slate = 8,
  Orange = 12,
  Gold = 13,
  Straw = 14,
  Cream = 15,

  // These step from the colour that is already at a pixel.
  OneDarker = 16,
  OneLighter,
  TwoDarker,
  TwoLighter,
  FourDarker,
  FourLighter,
};

inline constexpr Palette kIntroPalette = {{
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {63, 46, 38},
    {46, 7, 28},
    {16, 16, 48},
    {18, 20, 50},
    {20, 24, 52},
    {22, 28, 54},
    {24, 32, 56},
    {26, 36, 58},
    {28, 40, 60},
    {30, 44, 62},
    {32, 48, 63},
    {63, 63, 63},
}};

}  // namespace puzzle
