// The description of a window's field, and of the variable behind it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/picture.h"
#include "platform/runtime/screen.h"

namespace runtime {

/// A number for a numeric picture (`&eve.W`), a fixed text for any other (`eve.EVENT.chars()`), or
/// nothing. It must outlive the window.
using Variable = std::variant<std::monostate, int*, std::span<char>>;

/// The variable's value as the picture shows it.
std::string Format(Picture picture, const Variable& variable);

/// One choice of an option field. Its text is the value that the field takes.
struct RadioItem {
  Position at;
  std::string text;
};

/// Its places count from the window's top left cell, which is row 1, column 1.
struct Field {
  enum class Kind {
    Entry,    ///< Edited as a line of text.
    Option,   ///< Chosen among its radio items.
    Pause,    ///< Shows its prompt while it waits, and is completed by any key.
    Passing,  ///< Shows nothing, and is completed at once without a key.
  };

  Kind kind = Kind::Entry;
  Position at;
  Picture picture;
  Variable variable;
  /// By default those of the cell under it.
  std::optional<Colours> colours;
  Colours editing{Colour::White, Colour::Blue};
  std::vector<RadioItem> items;
  std::string prompt;

  int Width() const { return kind == Kind::Pause ? std::ssize(prompt) : picture.width; }
};

/// A field that only shows its variable. It has no number, and cannot be selected.
struct DisplayField {
  Position at;
  Picture picture;
  Variable variable;
  std::optional<Colours> colours;
};

}  // namespace runtime
