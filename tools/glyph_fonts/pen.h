// Draws a letter's strokes with a round pen, fitted to the pixels of one size.
#pragma once

#include <set>
#include <utility>
#include <vector>

namespace glyph_fonts {

struct Knot {
  double x = 0;
  double y = 0;
  bool rounded = false;  ///< The stroke only bends towards it.
};

using Stroke = std::vector<Knot>;

/// The set pixels of a glyph, each as its row and its column.
using Pixels = std::set<std::pair<int, int>>;

/// How one font draws the strokes.
struct Pen {
  int width = 1;
  int height = 1;
  int capital_top = 0;  ///< The first and the last row of a capital.
  int capital_bottom = 0;
  double x_scale = 1;
};

/// Every knot is moved onto the grid first, so that all stems come out equally thick. The letter
/// is squeezed if it would take more than `max_columns`.
Pixels Draw(std::vector<Stroke> strokes, const Pen& pen, int max_columns);

}  // namespace glyph_fonts
