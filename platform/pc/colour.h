// The sixteen colours, and the registers that decide what they look like.
#pragma once

#include <array>
#include <cstdint>

#include "platform/host/frame.h"

namespace pc {

/// The colour numbers, named for their look in the default palette.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

inline constexpr int kColours = 16;

constexpr int Number(Colour colour) { return static_cast<int>(colour); }

/// The colour of a number's low four bits.
constexpr Colour ColourOf(int number) { return static_cast<Colour>(number & (kColours - 1)); }

/// A colour register's content: six bits, 0 to 63, of each primary.
struct DacColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const DacColour&) const = default;
};

/// For each colour, the number of the colour register that shows it after a mode is set.
inline constexpr std::array<std::uint8_t, kColours> kDefaultPaletteRegisters = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

/// The two steps from a colour number to light: a palette register picks one of 64 colour
/// registers, and those start out holding the 64 EGA colours.
class ColourRegisters {
 public:
  ColourRegisters();

  void SetPaletteRegister(Colour colour, int value);
  int PaletteRegister(Colour colour) const { return palette_[Number(colour)]; }

  /// Only the low six bits of the index and of each primary count.
  void SetDac(int index, DacColour value);
  DacColour Dac(int index) const { return dac_[index & kSixBits]; }

  host::Palette Shown() const;

 private:
  static constexpr int kSixBits = 63;

  std::array<std::uint8_t, kColours> palette_ = kDefaultPaletteRegisters;
  std::array<DacColour, kSixBits + 1> dac_;
};

}  // namespace pc
