#include "platform/pc/colour.h"

namespace pc {

ColourRegisters::ColourRegisters() {
  // An EGA colour has a strong bit (0 to 2) and a weak one (3 to 5) for blue, green and red.
  for (int index = 0; index <= kSixBits; ++index) {
    const auto primary = [index](int bit) {
      return static_cast<std::uint8_t>((index >> bit & 1) * 42 + (index >> (bit + 3) & 1) * 21);
    };
    dac_[index] = {primary(2), primary(1), primary(0)};
  }
}

void ColourRegisters::SetPaletteRegister(Colour colour, int value) {
  palette_[Number(colour)] = value & kSixBits;
}

void ColourRegisters::SetDac(int index, DacColour value) {
  value.red &= kSixBits;
  value.green &= kSixBits;
  value.blue &= kSixBits;
  dac_[index & kSixBits] = value;
}

host::Palette ColourRegisters::Shown() const {
  const auto light = [](int level) { return static_cast<std::uint8_t>(level << 2 | level >> 4); };
  host::Palette shown;
  for (int colour = 0; colour < kColours; ++colour) {
    const DacColour value = dac_[palette_[colour]];
    shown[colour] = {light(value.red), light(value.green), light(value.blue)};
  }
  return shown;
}

}  // namespace pc
