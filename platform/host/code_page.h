// Code page 437, the character set of every text inside the PC, and its way to and from Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The picture that the screen shows for a code. The control codes have pictures too.
char32_t ToUnicode(std::uint8_t code);

/// The code whose picture is `character`, if there is one.
std::optional<std::uint8_t> FromUnicode(char32_t character);

/// A text as the screen shows it, in UTF-8.
std::string ToUtf8(std::string_view text);

/// A UTF-8 text in code page 437. ASCII, with its control codes, stays as it is; a character that
/// the code page lacks becomes `missing`, or is dropped.
std::string FromUtf8(std::string_view utf8, std::optional<char> missing = '?');

}  // namespace host
