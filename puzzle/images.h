// The images of the game and of its intro, and the files that they come from.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/pc/files.h"
#include "puzzle/pasture.h"

namespace puzzle {

inline constexpr int kTilePixels = 80;
inline constexpr int kIntroFrames = 21;
inline constexpr int kIntroFramePixels = 100;

/// The image file has the cells up to `Cell::Lid`; those after it are compiled in.
inline constexpr int kFiledCells = static_cast<int>(Cell::Lid) + 1;
inline constexpr int kAllCells = static_cast<int>(Cell::SignEight) + 1;

/// What each `Cell` looks like at one pasture size.
struct ImageSet {
  std::array<graphics::Image, kAllCells> CellImages;
  std::array<graphics::Image, kAllCells> PlayerImages;  ///< With the walker on it.
};

struct Images {
  graphics::Image BackgroundTile;
  std::array<ImageSet, kPastureSizes.size()> sets;
};

/// The file is a row of image blocks: the tile, then for each size its cells without the walker and
/// its cells with him. Throws `pc::FileError`.
Images LoadImages(const pc::Files& files);

/// Throws `pc::FileError`.
std::vector<graphics::Image> LoadIntroFrames(const pc::Files& files);

/// The signs for seven and eight holes, in the order of the image file. The build defines it.
std::span<const std::uint8_t> HighSignBlocks();

}  // namespace puzzle
