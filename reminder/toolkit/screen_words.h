// Acting on words that stand on the screen: function-key legends and marked options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Makes a left press on a label "F1" show the help, and one on "F2" to "F10" press that key.
void F_KEY_TEST(Toolkit& kit);

struct OptionWord {
  std::string text;
  Area area;
  Colours colours;  ///< Of the cells around it.
};

/// The options of a screen, as far as `GETOPT` has collected them.
struct OptionTable {
  std::vector<OptionWord> words;
  std::optional<OptionWord> last;  ///< Read, and entered at the next step.
};

/// One step of a walk backwards through a list of options. It reads the word between two marks or
/// frame characters at the output position, hides the marks and types Shift-Tab for the next step.
/// At the list's first row it presses Alt+- instead, to say that the table is complete.
void GETOPT(Toolkit& kit, OptionTable& table, int pointed_row);

}  // namespace toolkit
