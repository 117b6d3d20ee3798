/*
 * Converts between one-byte codes and Unicode through two tables, one for the codes below the
 * space and one for those from 0x7F up; the codes between stand for themselves. A picture's
 * position in its table gives its code, so the order of the entries matters. `ToUtf8` and
 * `FromUtf8` go through a text one character at a time and rely on the same tables.
 */
#include "platform/host/code_page.h"

#include <bit>

namespace host {
namespace {

constexpr std::u32string_view kControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::uint8_t kFirstHighCode = 0x7F;
constexpr std::u32string_view kHighPictures =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kControlPictures.size() == ' ' && kFirstHighCode + kHighPictures.size() == 256);

constexpr char32_t kAsciiEnd = 0x80;
constexpr char32_t kInvalid = 0xFFFD;

char Continuation(char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); }

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<std::uint8_t>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < kAsciiEnd) return lead;
  const int length = std::countl_one(lead);
  // Drops the length bits: 0xC3 has two leading ones and leaves 3, and a following 0xA9 makes it 3
  // << 6 | 0x29 = 0xE9, "é".
  char32_t character = lead & (0x7F >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that does not fit stays in the text and starts the next character.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kInvalid;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // Catches a stray continuation byte, for which the loop does not run, and ASCII spelt in more
  // bytes than it needs.
  return character < kAsciiEnd ? kInvalid : character;
}

}  // namespace

char32_t ToUnicode(std::uint8_t code) {
  if (code < kControlPictures.size()) return kControlPictures[code];
  return code < kFirstHighCode ? code : kHighPictures[code - kFirstHighCode];
}

std::optional<std::uint8_t> FromUnicode(char32_t character) {
  // Comes first because the space is also the picture of code 0.
  if (character >= ' ' && character < kFirstHighCode) return character;
  if (const auto index = kHighPictures.find(character); index != std::u32string_view::npos) {
    return kFirstHighCode + index;
  }
  if (const auto index = kControlPictures.find(character); index != std::u32string_view::npos) {
    return index;
  }
  return std::nullopt;
}

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char code : text) {
    const char32_t character = ToUnicode(code);
    if (character < kAsciiEnd) {
      utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
      utf8 += {static_cast<char>(0xC0 | character >> 6), Continuation(character)};
    } else {
      // Three bytes are enough, as no picture lies above 0xFFFF.
      utf8 += {static_cast<char>(0xE0 | character >> 12), Continuation(character >> 6),
               Continuation(character)};
    }
  }
  return utf8;
}

std::string FromUtf8(std::string_view utf8, std::optional<char> missing) {
  std::string text;
  while (!utf8.empty()) {
    const char32_t character = TakeCharacter(utf8);
    // Control codes pass unchanged here, whereas `ToUtf8` turns them into pictures: a line feed
    // becomes "◙".
    if (character < kAsciiEnd) {
      text += static_cast<char>(character);
    } else if (const auto code = FromUnicode(character)) {
      text += static_cast<char>(*code);
    } else if (missing) {
      text += *missing;
    }
  }
  return text;
}

}  // namespace host
