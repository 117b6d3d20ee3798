// Typing one line on the graphics screen.
#pragma once

#include <cstddef>
#include <string>

#include "trivia/drawing.h"
#include "trivia/laurel.h"

namespace trivia {

struct LineField {
  Point at;
  int right = 0;  ///< A text that would pass this column moves left instead.
  std::size_t limit = 0;
  TextStyle style;
  Colour background = Colour::White;
};

/// Takes characters and Backspace until Enter or Esc, both of which keep the text. A character too
/// many gets a beep. Extended keys and control characters are ignored.
std::string ReadLineGraphic(Laurel& laurel, const LineField& field);

}  // namespace trivia
