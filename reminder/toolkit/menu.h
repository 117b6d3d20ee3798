// The menu template.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

struct OptionColours {
  Colours hot_letter;
  Colours text;
};

struct MenuOption {
  char hot_letter = ' ';
  std::string text;
  Position at;  ///< On the screen, when the window stands at the menu's design position.
  int width = 0;
  std::string procedure;  ///< Called by this name when the option is chosen.
  OptionColours selected;
  OptionColours normal;
};

struct Menu {
  enum class Form {
    Bar,         ///< Side by side. Left and Right walk through its open pull-downs.
    PullDown,    ///< Under a bar, to which it leaves Left, Right and the bar's letters and clicks.
    Standalone,  ///< One below the other, under no bar.
  };

  std::string name;
  Form form = Form::PullDown;
  WindowLayout window;
  Position design;
  std::vector<MenuOption> options;

  /// Runs within the frame, before the window opens.
  std::function<void()> on_entry;
  /// Asked at the start of every pass, and after an option's procedure: true ends the menu.
  std::function<bool()> ends_at_pass;
  std::function<bool()> ends_after_option;
  /// Whether the window makes way for an option's procedure.
  bool closes_for_option = false;
};

/// Runs the menu until the user leaves it.
void TorvoSAAMenu(Toolkit& kit, Menu menu);

/// Draws the options; `selected` counts from 1, and 0 highlights none.
void SHOWOPTIONS(Toolkit& kit, std::span<const MenuOption> options, int selected);

}  // namespace toolkit
