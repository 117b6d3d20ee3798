// The pasture: its four sizes, its holes and its signs.
#pragma once

#include <array>
#include <string_view>

#include "platform/pc/random.h"

namespace puzzle {

struct PastureSize {
  int number = 0;  ///< 1 to 4, as in the menu.
  std::string_view name;
  int GridSide = 0;    ///< Cells on a side.
  int CellPixels = 0;  ///< The edge of a cell; every pasture is 480 pixels wide.
};

/// Its last column is `CellPixelsBySize`, by which the image file is laid out.
inline constexpr std::array<PastureSize, 4> kPastureSizes = {{
    {1, "small pasture", 8, 60},
    {2, "normal pasture", 10, 48},
    {3, "large pasture", 12, 40},
    {4, "huge pasture", 16, 30},
}};

/// A cell's column and row, or the step from one cell to another.
struct Place {
  int x = 0;
  int y = 0;

  constexpr Place operator+(Place step) const { return {x + step.x, y + step.y}; }
  bool operator==(const Place&) const = default;
};

/// What a cell holds. The values are the numbers of the images: 1 to 6 are the signs that say so.
/// The signs for seven and eight holes come last, since 7 and 8 are taken.
enum class Cell { Plain = 0, Hole = 7, Lid = 8, SignSeven = 9, SignEight = 10 };

/// Safe ground with that many holes around it.
constexpr Cell Sign(int holes) {
  if (holes == 7) return Cell::SignSeven;
  if (holes == 8) return Cell::SignEight;
  return static_cast<Cell>(holes);
}

class Pasture {
 public:
  Pasture() = default;
  /// Plain all over.
  explicit Pasture(int side) : side_(side) {}

  int side() const { return side_; }
  bool Contains(Place at) const { return at.x >= 0 && at.x < side_ && at.y >= 0 && at.y < side_; }
  /// How many holes it can take: the four cells in the walker's corner stay free.
  int Capacity() const { return side_ * side_ - 4; }

  /// Outside the pasture all is plain.
  Cell At(Place at) const { return Contains(at) ? PastureGrid[at.y][at.x] : Cell::Plain; }
  void Set(Place at, Cell cell) { PastureGrid[at.y][at.x] = cell; }

  /// Gives every cell without a hole the sign for the holes around it.
  void PostSigns();

 private:
  static constexpr int kMaxSide = kPastureSizes.back().GridSide;

  int HolesAround(Place at) const;

  int side_ = 0;
  std::array<std::array<Cell, kMaxSide>, kMaxSide> PastureGrid{};
};

/// A pasture with holes in random places, as many as it can take of `holes`, and their signs.
Pasture GeneratePasture(int side, int holes, pc::Random& random);

}  // namespace puzzle
