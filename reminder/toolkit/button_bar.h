// The row of push buttons above the help lines, and the keys that their legends stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Draws one button on the bar's row and moves `column` on to where the next one goes. In the
/// legend "~" marks a hot letter and "│" divides it into parts.
void DRAWBUTTON(Toolkit& kit, std::string_view legend, int& column, bool right_aligned = false);

/// A screen's bar, open for as long as it lives. A screen opens it before its own window.
class ButtonBar {
 public:
  /// Each list runs from the screen's edge inwards. The output position stays as it was.
  ButtonBar(Toolkit& kit, const std::vector<std::string>& left,
            const std::vector<std::string>& right);

 private:
  std::optional<Window> window_;
};

/// The key that a legend names, for the label that `FSBTNPRSICON` read.
std::optional<Key> KeyOfLegend(std::string_view label);

/// The key of the button under the last press of the left mouse button, if it was on the bar.
std::optional<Key> PressedButton(Toolkit& kit);

}  // namespace toolkit
