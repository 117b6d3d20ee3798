/*
 * Cuts images out of blocks that follow one another without an index. A block's length comes from
 * the side that the caller asks for, so the order and sizes of the calls to `Next` must match the
 * data exactly.
 */
#include "puzzle/images.h"

#include <optional>
#include <string_view>

#include "puzzle/file_names.h"

namespace puzzle {
namespace {

using graphics::Image;

/// Takes square images from a row of image blocks.
class BlockReader {
 public:
  BlockReader(std::string_view file, std::span<const std::uint8_t> bytes)
      : file_(file), rest_(bytes) {}

  Image Next(int side) {
    const std::size_t size = Image::BlockSize(side, side);
    // Must come before `first`, which is undefined for more bytes than the span has.
    if (rest_.size() < size) throw pc::FileError(file_, "the file is too short");
    std::optional<Image> image = Image::FromBytes(rest_.first(size));
    if (!image) throw pc::FileError(file_, "an image is damaged");
    rest_ = rest_.subspan(size);
    return *std::move(image);
  }

  /// The cells from `first` up to but not including `end`, for every pasture size.
  void ReadCells(int first, int end, Images& images) {
    for (const PastureSize& size : kPastureSizes) {
      ImageSet& set = images.sets[size.number - 1];
      for (int cell = first; cell < end; ++cell) set.CellImages[cell] = Next(size.CellPixels);
      // A size's walker images follow all of its plain ones, so the two loops cannot be merged.
      for (int cell = first; cell < end; ++cell) set.PlayerImages[cell] = Next(size.CellPixels);
    }
  }

 private:
  std::string_view file_;
  // Only a view: the bytes must outlive the reader.
  std::span<const std::uint8_t> rest_;
};

}  // namespace

Images LoadImages(const pc::Files& files) {
  const pc::Bytes bytes = files.Read(kImageFile, kLargestImages);
  BlockReader reader(kImageFile, bytes);
  // The tile leads the file, so it is taken before any cell.
  Images images{.BackgroundTile = reader.Next(kTilePixels)};
  reader.ReadCells(0, kFiledCells, images);
  // Fills the rest of the same arrays, from the index at which the file's cells stopped.
  BlockReader("the linked signs", HighSignBlocks()).ReadCells(kFiledCells, kAllCells, images);
  return images;
}

std::vector<Image> LoadIntroFrames(const pc::Files& files) {
  const pc::Bytes bytes = files.Read(kIntroFile, kLargestImages);
  BlockReader reader(kIntroFile, bytes);
  std::vector<Image> frames(kIntroFrames);
  for (Image& frame : frames) frame = reader.Next(kIntroFramePixels);
  return frames;
}

}  // namespace puzzle
