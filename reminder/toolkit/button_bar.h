// The row of push buttons above the help lines, and the keys that their legends stand for.
#pragma once

#include <optional>
#include <span>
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

/// A legend, as `FSBTNPRSICON` reads it, that a template lets act as a key.
struct LegendKey {
  std::string_view legend;
  Key key;
};

/// The key of the button under the last press of the left mouse button, if the press was on the
/// bar and the button is one of `legends`. The others are for show: a press on them sets no key.
std::optional<Key> PressedButton(Toolkit& kit, std::span<const LegendKey> legends);

}  // namespace toolkit
