#include "platform/host/window_keys.h"

#include <string>
#include <utility>

namespace host {
namespace {

using KeyName = std::pair<SDL_Keycode, Scan>;

constexpr KeyName kNamedKeys[] = {
    {SDLK_ESCAPE, Scan::Esc},
    {SDLK_BACKSPACE, Scan::Backspace},
    {SDLK_TAB, Scan::Tab},
    {SDLK_RETURN, Scan::Enter},
    {SDLK_KP_ENTER, Scan::Enter},
    {SDLK_HOME, Scan::Home},
    {SDLK_UP, Scan::Up},
    {SDLK_PAGEUP, Scan::PgUp},
    {SDLK_LEFT, Scan::Left},
    {SDLK_RIGHT, Scan::Right},
    {SDLK_END, Scan::End},
    {SDLK_DOWN, Scan::Down},
    {SDLK_PAGEDOWN, Scan::PgDn},
    {SDLK_INSERT, Scan::Ins},
    {SDLK_DELETE, Scan::Del},
    {SDLK_KP_MINUS, Scan::GrayMinus},
    {SDLK_KP_PLUS, Scan::GrayPlus},
    {SDLK_F11, Scan::F11},
    {SDLK_F12, Scan::F12},
};

/// The keypad with Num Lock off.
constexpr KeyName kKeypadKeys[] = {
    {SDLK_KP_7, Scan::Home},     {SDLK_KP_8, Scan::Up},    {SDLK_KP_9, Scan::PgUp},
    {SDLK_KP_4, Scan::Left},     {SDLK_KP_6, Scan::Right}, {SDLK_KP_1, Scan::End},
    {SDLK_KP_2, Scan::Down},     {SDLK_KP_3, Scan::PgDn},  {SDLK_KP_0, Scan::Ins},
    {SDLK_KP_PERIOD, Scan::Del},
};

/// Keys that are more than a character, or than nothing, only with Ctrl.
constexpr KeyName kCtrlKeys[] = {{SDLK_SPACE, Scan::Space}, {SDLK_PRINTSCREEN, Scan::PrintScreen}};

std::optional<Scan> Find(std::span<const KeyName> names, SDL_Keycode code) {
  for (const auto& [known, scan] : names) {
    if (known == code) return scan;
  }
  return std::nullopt;
}

Modifier ModifierOf(const SDL_Keysym& key) {
  if ((key.mod & KMOD_ALT) != 0) return Modifier::Alt;
  if ((key.mod & KMOD_CTRL) != 0) return Modifier::Ctrl;
  return (key.mod & KMOD_SHIFT) != 0 ? Modifier::Shift : Modifier::None;
}

std::optional<Scan> NameOf(const SDL_Keysym& key, std::string_view text) {
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    return static_cast<Scan>(static_cast<int>(Scan::F1) + key.sym - SDLK_F1);
  }
  if (const auto name = Find(kNamedKeys, key.sym)) return name;
  if (const auto name = Find(kKeypadKeys, key.sym); name && text.empty()) return name;
  return ModifierOf(key) == Modifier::Ctrl ? Find(kCtrlKeys, key.sym) : std::nullopt;
}

/// The character on the key; in a layout without Latin letters, the one on a US keyboard.
char LabelOf(const SDL_Keysym& key, std::string_view text) {
  if (text == "=") return '=';  // Many layouts have it only with Shift.
  if (key.sym > ' ' && key.sym <= '~') return static_cast<char>(key.sym);
  const bool letter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return letter ? static_cast<char>('a' + key.scancode - SDL_SCANCODE_A) : '\0';
}

/// In many layouts the right Alt key is a third shift level and makes characters of its own.
bool IsThirdLevel(const SDL_Keysym& key, std::string_view text) {
  return (key.mod & KMOD_RALT) != 0 && !text.empty() &&
         SDL_strcasecmp(std::string(text).c_str(), SDL_GetKeyName(key.sym)) != 0;
}

}  // namespace

std::vector<Event> TranslateKey(const SDL_Keysym& key, std::string_view text) {
  const Modifier modifier = ModifierOf(key);
  if (const auto name = NameOf(key, text)) return {Pressed(*name, modifier)};

  if (modifier < Modifier::Ctrl || IsThirdLevel(key, text)) {
    const std::vector<Keystroke> typed = TypedText(text);
    return {typed.begin(), typed.end()};
  }
  const char label = LabelOf(key, text);
  if (modifier == Modifier::Ctrl && (label == 'c' || key.sym == SDLK_PAUSE)) return {BreakEvent{}};
  const Keystroke stroke = modifier == Modifier::Ctrl ? Ctrl(label) : Alt(label);
  if (stroke == Keystroke{}) return {};
  return {stroke};
}

}  // namespace host
