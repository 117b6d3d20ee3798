#include "platform/host/terminal_input.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/host/code_page.h"

namespace host {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kRubout = '\x7f';
constexpr std::size_t kLongestSequence = 32;
constexpr int kLargestNumber = 99999;

/// The code of a mouse report is the button, plus a bit for a move or for the wheel.
constexpr int kButtonBits = 3;
constexpr int kMoveBit = 32;
constexpr int kWheelBit = 64;

using Events = std::vector<Event>;
using KeyName = std::pair<int, Scan>;

/// Keys that a sequence names by its last letter.
constexpr KeyName kLetterKeys[] = {
    {'A', Scan::Up},  {'B', Scan::Down}, {'C', Scan::Right}, {'D', Scan::Left}, {'H', Scan::Home},
    {'F', Scan::End}, {'P', Scan::F1},   {'Q', Scan::F2},    {'R', Scan::F3},   {'S', Scan::F4},
};

/// What the keypad sends in its application mode: "Esc O" and a letter. The terminal does not say
/// whether Num Lock is on, so its digits are digits.
constexpr std::string_view kKeypadLetters = "pqrstuvwxyjkmnoM";
constexpr std::string_view kKeypadCharacters = "0123456789*+-./\r";
static_assert(kKeypadLetters.size() == kKeypadCharacters.size());

/// Keys that a sequence names by its first number.
constexpr KeyName kNumberKeys[] = {
    {1, Scan::Home}, {2, Scan::Ins},  {3, Scan::Del},  {4, Scan::End},  {5, Scan::PgUp},
    {6, Scan::PgDn}, {7, Scan::Home}, {8, Scan::End},  {11, Scan::F1},  {12, Scan::F2},
    {13, Scan::F3},  {14, Scan::F4},  {15, Scan::F5},  {17, Scan::F6},  {18, Scan::F7},
    {19, Scan::F8},  {20, Scan::F9},  {21, Scan::F10}, {23, Scan::F11}, {24, Scan::F12},
};

/// Keys that a sequence names by their character, to report them with a shift key.
constexpr KeyName kCharacterKeys[] = {
    {'\r', Scan::Enter}, {'\t', Scan::Tab},       {kEscape, Scan::Esc},
    {' ', Scan::Space},  {'\b', Scan::Backspace}, {kRubout, Scan::Backspace},
};

/// The keypad's + and -, which the PC tells from the other + and - by their scan codes.
constexpr KeyName kGrayKeys[] = {{'+', Scan::GrayPlus}, {'-', Scan::GrayMinus}};

Events Named(std::span<const KeyName> names, int name, Modifier modifier) {
  for (const auto& [known, scan] : names) {
    if (known == name) return {Pressed(scan, modifier)};
  }
  return {};
}

Events IfAny(Keystroke key) { return key == Keystroke{} ? Events{} : Events{key}; }

/// The number is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl.
Modifier ModifierOf(int number) {
  const int bits = std::max(number - 1, 0);
  if ((bits & 2) != 0) return Modifier::Alt;
  if ((bits & 4) != 0) return Modifier::Ctrl;
  return (bits & 1) != 0 ? Modifier::Shift : Modifier::None;
}

Events CtrlWith(char key) {
  return key == 'c' || key == 'C' ? Events{BreakEvent{}} : IfAny(Ctrl(key));
}

Events CharacterWith(int code, Modifier modifier) {
  if (Events named = Named(kCharacterKeys, code, modifier); !named.empty()) return named;
  const std::optional<std::uint8_t> character = FromUnicode(code);
  if (!character || *character < ' ') return {};
  const auto key = static_cast<char>(*character);
  if (modifier == Modifier::Alt) return IfAny(Alt(key));
  return modifier == Modifier::Ctrl ? CtrlWith(key) : Events{Typed(key)};
}

Events ControlByte(char byte) {
  switch (byte) {
    case '\0': return {Pressed(Scan::Space, Modifier::Ctrl)};
    case '\n': return {Pressed(Scan::Enter)};
    case '^' - '@': return {Ctrl('6')};
    case '_' - '@': return {Ctrl('-')};
    default: break;
  }
  const Events named = Named(kCharacterKeys, byte, Modifier::None);
  return named.empty() ? CtrlWith(static_cast<char>(byte + '@')) : named;
}

Events MouseReport(int code, int column, int row, bool released) {
  constexpr Button kButtons[] = {Button::Left, Button::Middle, Button::Right};
  const Point at{(std::clamp(column, 1, kTextColumns) - 1) * kPointsPerCell,
                 (std::clamp(row, 1, kTextRows) - 1) * kPointsPerCell};
  if (code >= kWheelBit) return {};
  if ((code & kMoveBit) != 0) return {MouseEvent{MouseEvent::Kind::Move, at}};
  const std::size_t button = code & kButtonBits;
  const bool outside = column > kTextColumns || row > kTextRows;
  if (button >= std::size(kButtons) || (outside && !released)) return {};
  const auto kind = released ? MouseEvent::Kind::Release : MouseEvent::Kind::Press;
  return {MouseEvent{kind, at, kButtons[button]}};
}

/// The short form has a byte for each number. It does not say which button was let go, so a press
/// stands for a whole click.
Events ShortMouseReport(std::string_view bytes) {
  const auto number = [&](int index) { return static_cast<std::uint8_t>(bytes[index]) - ' '; };
  Events events = MouseReport(number(0), number(1), number(2), false);
  if (!events.empty() && (number(0) & kMoveBit) == 0) {
    events.push_back(MouseReport(number(0), number(1), number(2), true).front());
  }
  return events;
}

/// The first three numbers of a list such as "1;5"; 0 for those that are missing.
std::array<int, 3> Numbers(std::string_view list) {
  std::array<int, 3> numbers{};
  std::size_t index = 0;
  for (const char character : list) {
    if (character == ';') ++index;
    if (index < numbers.size() && character >= '0' && character <= '9') {
      numbers[index] = std::min(numbers[index] * 10 + character - '0', kLargestNumber);
    }
  }
  return numbers;
}

Events KeypadKey(char letter, Modifier modifier) {
  const char character = kKeypadCharacters[kKeypadLetters.find(letter)];
  if (Events gray = Named(kGrayKeys, character, modifier); !gray.empty()) return gray;
  return CharacterWith(character, modifier);
}

/// What follows "Esc [" or "Esc O": a list of numbers and a last character. After "Esc O" a lone
/// number is the shift keys', as in "Esc O 5 k" for Ctrl with the keypad's +.
Events Sequence(char introducer, std::string_view list, char last) {
  const auto [first, second, third] = Numbers(list);
  if (list.starts_with('<')) return MouseReport(first, second, third, last == 'm');
  if (introducer == 'O') {
    const Modifier modifier = ModifierOf(second == 0 ? first : second);
    if (kKeypadLetters.find(last) != std::string_view::npos) return KeypadKey(last, modifier);
    return Named(kLetterKeys, last, modifier);
  }
  const Modifier modifier = ModifierOf(second);
  switch (last) {
    case '~':
      return first == kEscape ? CharacterWith(third, modifier)
                              : Named(kNumberKeys, first, modifier);
    case '^': return Named(kNumberKeys, first, Modifier::Ctrl);
    case '$': return Named(kNumberKeys, first, Modifier::Shift);
    case 'u': return CharacterWith(first, modifier);
    case 'Z': return {Pressed(Scan::Tab, Modifier::Shift)};
    default: return Named(kLetterKeys, last, modifier);
  }
}

/// The events at the front of the input and the bytes that they take: none while unfinished.
struct Decoded {
  Events events;
  std::size_t length = 0;
};

Decoded DecodeSequence(std::string_view input) {
  if (input.starts_with("\x1b[[")) {  // F1 to F5 of the Linux console end in A to E.
    if (input.size() < 4) return {};
    return {Named(kNumberKeys, 11 + input[3] - 'A', Modifier::None), 4};
  }
  if (input.starts_with("\x1b[M")) {  // From a terminal that lacks the long form.
    if (input.size() < 6) return {};
    return {ShortMouseReport(input.substr(3)), 6};
  }
  const std::size_t last = input.find_first_not_of("0123456789;:<=>?", 2);
  if (last == std::string_view::npos) {
    return {{}, input.size() > kLongestSequence ? input.size() : 0};
  }
  if (input[last] == kEscape) return {{}, last};
  return {Sequence(input[1], input.substr(2, last - 2), input[last]), last + 1};
}

Decoded DecodeEscape(std::string_view input) {
  if (input.size() == 1) return {};
  if (input[1] == '[' || input[1] == 'O') return DecodeSequence(input);
  if (input[1] == '\t') return {{Pressed(Scan::Tab, Modifier::Shift)}, 2};  // The Linux console's.
  const Keystroke with_alt = Alt(input[1]);
  if (with_alt == Keystroke{}) return {{Pressed(Scan::Esc)}, 1};
  return {{with_alt}, 2};
}

Decoded Decode(std::string_view input) {
  const auto lead = static_cast<std::uint8_t>(input.front());
  if (lead == kEscape) return DecodeEscape(input);
  if (lead < ' ' || lead == kRubout) return {ControlByte(input.front()), 1};

  const std::size_t whole = std::countl_one(lead);
  std::size_t length = 1;
  for (; length < whole; ++length) {
    if (length == input.size()) return {};
    if ((input[length] & 0xC0) != 0x80) break;
  }
  const std::vector<Keystroke> typed = TypedText(input.substr(0, length));
  return {{typed.begin(), typed.end()}, length};
}

}  // namespace

std::vector<Event> TerminalInput::Feed(std::string_view bytes) {
  pending_ += bytes;
  Events events;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const Decoded decoded = Decode(rest);
    if (decoded.length == 0) break;
    events.insert(events.end(), decoded.events.begin(), decoded.events.end());
    rest.remove_prefix(decoded.length);
  }
  pending_.erase(0, pending_.size() - rest.size());
  return events;
}

std::vector<Event> TerminalInput::Finish() {
  const std::string unfinished = std::exchange(pending_, "");
  if (unfinished == "\x1b") return {Pressed(Scan::Esc)};
  if (unfinished == "\x1bO") return {Alt('O')};
  return {};
}

}  // namespace host
