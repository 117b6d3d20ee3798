/*
 * Keeps one colour number per pixel in a single array, row after row, and works out planes on
 * demand, so pixel, row and plane access all see the same state. The row methods clip their own
 * range, while both plane methods leave that to one helper and only convert bits. The picture gets
 * a copy, so later drawing does not change it.
 */
#include "platform/pc/planar_screen.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pc {
namespace {

constexpr int kRowBytes = PlanarScreen::kWidth / 8;

/// Calls `visit(index, pixel)` for each of `count` bytes of a plane that lies on the screen, with
/// the number of its leftmost pixel.
template <typename Visit>
void ForEachByte(int plane, int y, int first_byte, std::ptrdiff_t count, Visit visit) {
  if (plane < 0 || plane >= PlanarScreen::kPlanes || !PlanarScreen::Contains(0, y)) return;
  const std::ptrdiff_t first = first_byte;
  const std::ptrdiff_t end = std::min<std::ptrdiff_t>(count, kRowBytes - first);
  // A negative `first_byte` skips the start of the caller's bytes: with -2 and 5 bytes, indexes 2
  // to 4 are visited and land on screen bytes 0 to 2.
  for (std::ptrdiff_t index = std::max<std::ptrdiff_t>(0, -first); index < end; ++index) {
    visit(index, y * PlanarScreen::kWidth + (first + index) * 8);
  }
}

}  // namespace

void PlanarScreen::FillRow(int y, int left, int right, Colour colour) {
  left = std::max(left, 0);
  right = std::min(right, kWidth - 1);
  if (left > right || !Contains(left, y)) return;
  std::fill_n(&pixels_[y * kWidth + left], right - left + 1, Number(colour) & (kColours - 1));
}

void PlanarScreen::WriteRow(int y, int left, std::span<const std::uint8_t> numbers) {
  // With `left` at -3 and 10 numbers, columns 0 to 6 take numbers 3 to 9. Nothing is masked here,
  // so the caller must keep to 0 to 15.
  const std::ptrdiff_t first = std::max(left, 0);
  const std::ptrdiff_t end = std::min<std::ptrdiff_t>(left + std::ssize(numbers), kWidth);
  if (first >= end || !Contains(0, y)) return;
  std::ranges::copy(numbers.subspan(first - left, end - first), &pixels_[y * kWidth + first]);
}

void PlanarScreen::WritePlane(int plane, int y, int first_byte,
                              std::span<const std::uint8_t> bytes) {
  ForEachByte(plane, y, first_byte, std::ssize(bytes), [&](auto index, auto pixel) {
    std::uint8_t* pixels = &pixels_[pixel];
    const int byte = bytes[index];
    for (int bit = 0; bit < 8; ++bit) {
      // The plane's bit is cleared before it is set and the other three stay: colour 3 with a 1 in
      // plane 2 becomes 7.
      pixels[bit] = (pixels[bit] & ~(1 << plane)) | (byte >> (7 - bit) & 1) << plane;
    }
  });
}

void PlanarScreen::ReadPlane(int plane, int y, int first_byte,
                             std::span<std::uint8_t> bytes) const {
  // Bytes off the screen are not visited below, so they must be black beforehand.
  std::ranges::fill(bytes, 0);
  ForEachByte(plane, y, first_byte, std::ssize(bytes), [&](auto index, auto pixel) {
    const std::uint8_t* pixels = &pixels_[pixel];
    int byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte = byte << 1 | (pixels[bit] >> plane & 1);
    bytes[index] = byte;
  });
}

host::Picture PlanarScreen::Frame(const host::Palette& palette, host::Picture spare) const {
  spare.pixels.resize(pixels_.size());
  std::memcpy(spare.pixels.data(), pixels_.data(), pixels_.size());
  return {kWidth, kHeight, std::move(spare.pixels), palette};
}

}  // namespace pc
