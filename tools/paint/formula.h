// The numbers of a scene: formulas, read once and then worked out for as many pixels as need them.
//
// Operators    + - * / % ^ < > and brackets; a comparison gives 1 or 0
// Functions    sin cos abs sqrt floor min max
//              clamp(V)           V held between 0 and 1
//              between(V,A,B)     0 where V is A, 1 where it is B, and no further
//              random(SEED)       from 0 to 1, always the same for one seed
// Of a pixel   x y t
//              lit                1 where the nearest outline faces the top left, 0 opposite
//              from(X,Y)          its distance from a point
//              around(X,Y)        its angle about a point
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace paint {

/// What a formula can know of the pixel that it is worked out for.
struct Sample {
  double x = 0;
  double y = 0;
  double t = 0;
  double lit = 0;
};

using Formula = std::function<double(const Sample&)>;

/// Gives the value of a name, or throws.
using Names = std::function<double(const std::string&)>;

/// Throws std::invalid_argument if the text is no formula.
Formula ReadFormula(std::string_view text, const Names& names);

}  // namespace paint
