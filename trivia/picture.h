// The full-screen pictures, which are 16-colour PCX files.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/files.h"
#include "platform/pc/machine.h"

namespace trivia {

/// Draws a picture file in the default palette. If that fails, the screen keeps what it showed.
[[nodiscard]] bool LoadPicture(pc::Machine& machine, std::string_view name);

/// In bytes.
inline constexpr std::size_t kLargestPicture = 65535;

enum class PictureStatus { Ok, CannotOpen, CannotRead, TooLarge, NotDecodable };

/// A red, a green and a blue byte for each of the sixteen colours.
using ColourMap = host::Palette;

/// Moves pictures between PCX form and the planes of the screen.
///
/// Rows land on the screen rows of the same numbers and start at its left edge; what lies beyond
/// the screen is cut away. A picture is decoded to its end before any of it is drawn.
class TPcxPicture {
 public:
  explicit TPcxPicture(pc::Video& video);

  /// Without `apply_palette` the file's colour map is passed over.
  PictureStatus Load(const pc::Files& files, std::string_view name, bool apply_palette);
  PictureStatus Draw(std::span<const std::uint8_t> file, bool apply_palette);

  const ColourMap& GetPalette() const { return colour_map_; }
  /// Shows each colour as the nearest of the 64 EGA colours.
  void SetPalette(const ColourMap& map);

  /// The screen's rows from `first` to `last` as a whole file.
  pc::Bytes SaveRows(int first, int last) const;

 private:
  void ApplyHeaderPalette();

  pc::Video& video_;
  ColourMap colour_map_;
};

}  // namespace trivia
