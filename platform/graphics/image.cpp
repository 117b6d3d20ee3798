// Image blocks.
#include "platform/graphics/image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace graphics {
namespace {

// Low byte first, and one less than the side: 0x3F, 0x01 read as 0x013F + 1 = 320. Two zero bytes
// still give 1 and two of 0xFF give 65536, so no header can claim a side that the constructor
// refuses.
int ReadSide(std::span<const std::uint8_t> word) { return (word[0] | word[1] << 8) + 1; }

void WriteSide(std::span<std::uint8_t> word, int side) {
  word[0] = static_cast<std::uint8_t>(side - 1);
  word[1] = static_cast<std::uint8_t>((side - 1) >> 8);
}

constexpr int PixelMask(int x) { return 0x80 >> (x % 8); }
int ColourMask(std::size_t plane) { return 0b1000 >> plane; }

/// For each byte of a plane, its eight pixels as eight bytes of 0 or 1.
constexpr auto kSpread = [] {
  std::array<std::uint64_t, 256> table{};
  for (int byte = 0; byte < std::ssize(table); ++byte) {
    std::array<std::uint8_t, 8> pixels{};
    for (int x = 0; x < 8; ++x) pixels[x] = (byte & PixelMask(x)) != 0 ? 1 : 0;
    // Keeps the pixels in memory order, leftmost first, whatever the byte order of the host: 0xA0
    // becomes 1, 0, 1, 0, 0, 0, 0, 0.
    table[byte] = std::bit_cast<std::uint64_t>(pixels);
  }
  return table;
}();

}  // namespace

std::optional<Image> Image::FromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const int width = ReadSide(bytes);
  const int height = ReadSide(bytes.subspan(2));
  if (bytes.size() < BlockSize(width, height)) return std::nullopt;
  Image image(width, height);
  std::copy_n(bytes.begin(), image.bytes_.size(), image.bytes_.begin());
  return image;
}

Image::Image(int width, int height) {
  // Leaves both sides 0, so `Contains` refuses every pixel and the empty `bytes_` is never
  // indexed.
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) return;
  width_ = width;
  height_ = height;
  bytes_.resize(BlockSize(width, height));
  WriteSide(bytes_, width);
  WriteSide(std::span(bytes_).subspan(2), height);
}

pc::Colour Image::Pixel(int x, int y) const {
  if (!Contains(x, y)) return pc::Colour::Black;
  int number = 0;
  for (std::size_t plane = 0; plane < kPlanes; ++plane) {
    if ((bytes_[Offset(x, y, plane)] & PixelMask(x)) != 0) number |= ColourMask(plane);
  }
  return pc::ColourOf(number);
}

void Image::SetPixel(int x, int y, pc::Colour colour) {
  if (!Contains(x, y)) return;
  for (std::size_t plane = 0; plane < kPlanes; ++plane) {
    std::uint8_t& byte = bytes_[Offset(x, y, plane)];
    const bool set = (pc::Number(colour) & ColourMask(plane)) != 0;
    byte = static_cast<std::uint8_t>(set ? byte | PixelMask(x) : byte & ~PixelMask(x));
  }
}

void Image::UnpackRow(int y, std::vector<std::uint8_t>& numbers) const {
  // Whole bytes are unpacked, so a width of 10 gives 16 numbers.
  numbers.resize(Contains(0, y) ? 8 * PlaneBytes(width_) : 0);
  for (int x = 0; x < std::ssize(numbers); x += 8) {
    std::uint64_t eight = 0;
    for (std::size_t plane = 0; plane < kPlanes; ++plane) {
      // A byte of 0 or 1 times at most 8 cannot carry into its neighbour, so one multiplication
      // puts this plane's bit into all eight numbers.
      eight |= kSpread[bytes_[Offset(x, y, plane)]] * ColourMask(plane);
    }
    std::memcpy(&numbers[x], &eight, sizeof eight);
  }
}

std::size_t Image::Offset(int x, int y, std::size_t plane) const {
  // With a width of 10 a plane takes 2 bytes, so x = 9, y = 1 in plane 2 lies at 4 + (4 + 2) x 2 +
  // 1 = 17.
  return kHeaderBytes + (y * kPlanes + plane) * PlaneBytes(width_) + x / 8;
}

}  // namespace graphics
