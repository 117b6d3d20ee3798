// Keys and clicks on their way from a terminal or a window into the PC.
#include <gmock/gmock.h>

#include "platform/host/code_page.h"
#include "platform/host/terminal_input.h"
#include "platform/host/window_keys.h"

namespace host {
namespace {

using Events = std::vector<Event>;
using enum Modifier;
using enum MouseEvent::Kind;

TEST(Keystrokes, HaveTheBytesThatProgramsRead) {
  const std::pair<Keystroke, int> cases[] = {
      {Typed('q'), 0x1071},
      {Typed('?'), 0x353F},
      {Pressed(Scan::Up), 0x4800},
      {Pressed(Scan::Enter, Modifier::Ctrl), 0x1C0A},
      {Pressed(Scan::Tab, Shift), 0x0F00},
      {Pressed(Scan::F2), 0x3C00},
      {Pressed(Scan::F1, Shift), 0x5400},
      {Pressed(Scan::F10, Modifier::Alt), 0x7100},
      {host::Ctrl('r'), 0x1312},
      {host::Ctrl('2'), 0x0300},
      {host::Alt('Z'), 0x2C00},
      {host::Alt('1'), 0x7800},
      {host::Alt('='), 0x8300},
  };
  for (const auto& [key, bytes] : cases) {
    // The scan code is the high byte and the character the low one: q is scan code 0x10 with
    // character 0x71. Keys without a character, such as Up, have 0 there.
    EXPECT_EQ(static_cast<int>(key.scan) << 8 | key.character, bytes) << std::hex << bytes;
  }
}

TEST(CodePage, EveryCodeSurvivesTheWayThroughUtf8) {
  std::string all;
  // Zero is left out. The codes below 32 are included, as they stand for pictures in this code
  // page: 0x18 is the arrow in the next check.
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8("\x18\x82\xC9\xFB"), "↑é╔√");
  // What cannot be converted becomes one question mark: the euro sign, which the code page lacks,
  // a sequence broken off by the x, which itself survives, and the overlong two-byte form of zero.
  EXPECT_EQ(FromUtf8("€\xE2x\xC0\x80"), "??x?");
}

TEST(TerminalBytes, BecomeTheSameEventsHoweverTheyAreCutUp) {
  // Mouse cells count from 1 and are 8 pixels wide and high, so column 3, row 2 is 16,8. In the
  // older form, which starts with ESC [ M, each byte has 32 added, and a release does not name its
  // button, so the one last pressed is remembered. A move beyond the 80 by 25 cells is held at the
  // edge, 632 or 192, but a press there is dropped, and so is the wheel. Characters without a key
  // and numbers too large for a parameter give no event.
  const std::pair<std::string, Events> cases[] = {
      {"aé€§", {Typed('a'), Typed('\x82')}},
      {"\r\x7f\t", {Pressed(Scan::Enter), Pressed(Scan::Backspace), Pressed(Scan::Tab)}},
      {"\x11\x13\x15\x17", {host::Ctrl('Q'), host::Ctrl('S'), host::Ctrl('U'), host::Ctrl('W')}},
      {"\x03", {BreakEvent{}}},
      {"\033q", {host::Alt('Q')}},
      {"\033\033[A\033OB", {Pressed(Scan::Esc), Pressed(Scan::Up), Pressed(Scan::Down)}},
      {"\033OP\033[[B\033[18~", {Pressed(Scan::F1), Pressed(Scan::F2), Pressed(Scan::F7)}},
      {"\033[5;5~\033[6^",
       {Pressed(Scan::PgUp, Modifier::Ctrl), Pressed(Scan::PgDn, Modifier::Ctrl)}},
      {"\033[27;5;13~\033[13;2u",
       {Pressed(Scan::Enter, Modifier::Ctrl), Pressed(Scan::Enter, Shift)}},
      {"\033[Z\033[99999999999~", {Pressed(Scan::Tab, Shift)}},
      {"\033[<2;3;2M\033[<2;3;2m",
       {MouseEvent{Press, {16, 8}, Button::Right}, MouseEvent{Release, {16, 8}, Button::Right}}},
      {"\033[27;3;113~\033[27;2;196~\033[27;5;99~", {host::Alt('Q'), Typed('\x8E'), BreakEvent{}}},
      {"\033\t", {Pressed(Scan::Tab, Shift)}},
      {"+\033Ok-\033Om\033O5k\033Oq\033OM\033Oj",
       {Typed('+'), Pressed(Scan::GrayPlus), Typed('-'), Pressed(Scan::GrayMinus),
        Pressed(Scan::GrayPlus, Modifier::Ctrl), Typed('1'), Pressed(Scan::Enter), Typed('*')}},
      {"\033[MCpq\033[M\"#\"\033[M##\"",
       {MouseEvent{Move, {632, 192}}, MouseEvent{Press, {16, 8}, Button::Right},
        MouseEvent{Release, {16, 8}, Button::Right}}},
      {"\033[<35;99;1M\033[<64;1;1M\033[<0;81;1M", {MouseEvent{Move, {632, 0}}}},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(TerminalInput().Feed(bytes), expected) << ToUtf8(bytes);
    // One object takes all the bytes, since it has to remember a half-read character or escape
    // sequence between calls. The result must equal that of a single Feed.
    TerminalInput input;
    Events piecewise;
    for (const char byte : bytes) {
      for (const Event& event : input.Feed({&byte, 1})) piecewise.push_back(event);
    }
    EXPECT_EQ(piecewise, expected) << ToUtf8(bytes);
  }
}

TEST(TerminalBytes, ALoneEscapeIsTheEscKeyOnceNothingFollows) {
  TerminalInput input;
  // An escape may be the start of a sequence, so Feed holds it back. Only Finish settles that it
  // was the key.
  EXPECT_THAT(input.Feed("\033"), testing::IsEmpty());
  EXPECT_EQ(input.Finish(), Events{Pressed(Scan::Esc)});
  // Finish must also forget the escape, or this q would become Alt+Q.
  EXPECT_EQ(input.Feed("q"), Events{Typed('q')});
}

TEST(WindowKeys, FollowTheLayoutAndTheShiftKeys) {
  struct Case {
    SDL_Keysym key;
    std::string text;
    Events expected;
  };
  // Right Alt may be AltGr: if it yields another character, such as @, that is typed, but if the
  // text is still q, it counts as Alt. On a Cyrillic layout the symbol has no Latin letter, so the
  // key's place on the keyboard decides. With Alt and Shift the text decides, which makes Shift+0
  // an equals sign on some layouts. The keypad's 0 is Ins unless Num Lock is on, and a modifier
  // alone gives no event.
  const Case cases[] = {
      {{.sym = U'ö'}, "ö", {Typed('\x94')}},
      {{.sym = SDLK_q, .mod = KMOD_RALT}, "@", {Typed('@')}},
      {{.sym = SDLK_q, .mod = KMOD_RALT}, "q", {host::Alt('Q')}},
      {{.scancode = SDL_SCANCODE_Q, .sym = U'й', .mod = KMOD_LALT}, "й", {host::Alt('Q')}},
      {{.scancode = SDL_SCANCODE_Q, .sym = U'й', .mod = KMOD_RALT}, "й", {host::Alt('Q')}},
      {{.sym = SDLK_0, .mod = KMOD_LALT | KMOD_LSHIFT}, "=", {host::Alt('=')}},
      {{.sym = SDLK_RETURN, .mod = KMOD_RCTRL}, "", {Pressed(Scan::Enter, Modifier::Ctrl)}},
      {{.sym = SDLK_SPACE, .mod = KMOD_LCTRL}, "", {Pressed(Scan::Space, Modifier::Ctrl)}},
      {{.sym = SDLK_KP_PLUS}, "+", {Pressed(Scan::GrayPlus)}},
      {{.sym = SDLK_KP_0}, "", {Pressed(Scan::Ins)}},
      {{.sym = SDLK_KP_0, .mod = KMOD_NUM}, "0", {Typed('0')}},
      {{.sym = SDLK_c, .mod = KMOD_LCTRL}, "", {BreakEvent{}}},
      {{.sym = SDLK_LCTRL, .mod = KMOD_LCTRL}, "", {}},
  };
  for (const auto& [key, text, expected] : cases) {
    EXPECT_EQ(TranslateKey(key, text), expected) << key.sym << " " << text;
  }
}

}  // namespace
}  // namespace host
