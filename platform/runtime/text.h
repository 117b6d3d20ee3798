// Texts of a fixed length, filled with blanks, in code page 437.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

/// Without trailing blanks.
std::string_view Clip(std::string_view text);
/// Without leading and trailing blanks.
std::string_view Trim(std::string_view text);
/// With the letters a to z as capitals.
std::string Upper(std::string_view text);

/// Exactly `width` characters: cut at the right, or filled with blanks.
std::string Left(std::string_view text, int width);
std::string Right(std::string_view text, int width);
/// The trimmed text in the middle; an odd blank goes to the right.
std::string Centre(std::string_view text, int width);

/// By character code, as if the shorter side were filled with blanks.
std::strong_ordering ComparePadded(std::string_view left, std::string_view right);
bool EqualIgnoringCase(std::string_view left, std::string_view right);

/// Always `N` characters: what is assigned is cut or filled, and trailing blanks never count in a
/// comparison.
template <std::size_t N>
class Text {
 public:
  constexpr Text() { chars_.fill(' '); }
  constexpr Text(std::string_view text) : Text() { text.copy(chars_.data(), N); }
  constexpr Text(const char* text) : Text(std::string_view(text)) {}
  Text(const std::string& text) : Text(std::string_view(text)) {}

  constexpr std::string_view view() const { return {chars_.data(), N}; }
  constexpr operator std::string_view() const { return view(); }
  /// For code that fills texts of any length.
  constexpr std::span<char> chars() { return chars_; }

  std::string Clipped() const { return std::string(Clip(view())); }
  bool IsBlank() const { return Clip(view()).empty(); }

  constexpr bool operator==(const Text&) const = default;
  template <std::convertible_to<std::string_view> Other>
  bool operator==(const Other& other) const {
    return std::is_eq(ComparePadded(view(), other));
  }

 private:
  std::array<char, N> chars_;
};

}  // namespace runtime
