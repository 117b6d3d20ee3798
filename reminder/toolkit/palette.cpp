// The toolkit's colours.
#include "reminder/toolkit/palette.h"

#include "reminder/toolkit/environment.h"
#include "reminder/toolkit/glyphs.h"

namespace toolkit {
namespace {

using enum pc::Colour;

// Gives the toolkit its colours in one of three ways: registers of its own on a VGA, a map of
// substitutes on other colour adapters, and a map of three shades in monochrome.
// `DetectMonochrome` has to come first, because the other functions go by `zuv.mono`.
constexpr runtime::ColourMap kMonochrome{
    Black, Black, LightGrey, LightGrey, LightGrey, LightGrey, Black, LightGrey,
    White, White, White,     White,     White,     White,     White, White};

// Indexed by colour number: 2, green, becomes blue, and 6, brown, becomes light grey.
constexpr runtime::ColourMap kSubstitutes{
    Black,    Blue,      Blue,       Cyan,      Red,      Cyan,      LightGrey, LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightCyan, Yellow,    White};

// Red, green and blue run from 0 to 63, in the order of the colour numbers and not of the
// registers.
constexpr pc::DacColour kToolkitPalette[pc::kColours] = {
    {0, 0, 0},    {0, 0, 30},   {20, 30, 35}, {0, 42, 42},  {30, 0, 0},  {22, 33, 33},
    {48, 48, 50}, {42, 42, 42}, {25, 25, 25}, {20, 30, 60}, {0, 63, 20}, {30, 63, 63},
    {50, 0, 0},   {40, 50, 50}, {63, 63, 0},  {63, 63, 63}};

}  // namespace

void SETPAL(Toolkit& kit, Colour colour, pc::DacColour value) {
  // Colour and register numbers differ: by default colour 6 shows register 20.
  kit.machine.video.colours.SetDac(pc::kDefaultPaletteRegisters[pc::Number(colour)], value);
}

void ZUVCOLOR(Toolkit& kit, Palette palette) {
  if (kit.zuv.mono) return;
  const bool own = palette == Palette::Toolkit;
  if (own && (CHECKVIDEO(kit) != Glyphs::Vga || NoVga(kit))) {
    return kit.screen.SetColourMap(kSubstitutes);
  }
  const pc::ColourRegisters standard;
  for (int number = 0; number < pc::kColours; ++number) {
    SETPAL(kit, pc::ColourOf(number),
           own ? kToolkitPalette[number] : standard.Dac(pc::kDefaultPaletteRegisters[number]));
  }
}

void DetectMonochrome(Toolkit& kit) {
  kit.zuv.mono = kit.machine.video.adapter() == pc::Adapter::Mono;
  if (kit.zuv.mono) kit.screen.SetColourMap(kMonochrome);
}

Colours LabelColours(const Toolkit& kit, Colours dark) {
  return kit.zuv.mono ? Colours{White, dark.background} : dark;
}

}  // namespace toolkit
