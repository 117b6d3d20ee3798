// Image blocks: the form in which parts of the screen are saved, and pictures kept in files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pc/colour.h"

namespace graphics {

/// A block is two little-endian words, width - 1 and height - 1; then for each row four planes of
/// (width + 7) / 8 bytes, that of the colour's bit 3 first and bit 7 the leftmost pixel; then two
/// spare bytes. An `Image` always holds as many bytes as its header claims.
class Image {
 public:
  static constexpr int kMaxSide = 65536;

  /// The bytes that a block of this size takes.
  static constexpr std::size_t BlockSize(int width, int height) {
    return kHeaderBytes + kSpareBytes + kPlanes * PlaneBytes(width) * height;
  }

  /// The block at the start of `bytes`; nothing if they are fewer than its header claims.
  static std::optional<Image> FromBytes(std::span<const std::uint8_t> bytes);

  /// An image of no pixels, and no bytes.
  Image() = default;
  /// All black. A side outside 1 to `kMaxSide` gives the image of no pixels.
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

  /// Outside the image, reading gives black and writing does nothing.
  pc::Colour Pixel(int x, int y) const;
  void SetPixel(int x, int y, pc::Colour colour);
  /// The colour numbers of a row, much sooner than pixel by pixel. They are filled up to a multiple
  /// of eight; a row outside the image has none.
  void UnpackRow(int y, std::vector<std::uint8_t>& numbers) const;

  bool operator==(const Image&) const = default;

 private:
  static constexpr std::size_t kHeaderBytes = 4;
  static constexpr std::size_t kSpareBytes = 2;
  static constexpr std::size_t kPlanes = 4;

  static constexpr std::size_t PlaneBytes(int width) { return (width + std::size_t{7}) / 8; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  std::size_t Offset(int x, int y, std::size_t plane) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace graphics
