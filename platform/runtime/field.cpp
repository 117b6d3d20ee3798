// Showing the variable behind a field.
#include "platform/runtime/field.h"

#include "platform/runtime/text.h"

namespace runtime {

// Formats a number by its picture, and cuts a text, or "" for an empty variable, to the picture's
// width; a number's pointer must not be null.
std::string Format(Picture picture, const Variable& variable) {
  if (const auto* number = std::get_if<int*>(&variable)) return Format(picture, **number);
  const auto* text = std::get_if<std::span<char>>(&variable);
  return Left(text != nullptr ? std::string_view(text->data(), text->size()) : "", picture.width);
}

}  // namespace runtime
