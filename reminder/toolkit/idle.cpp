// What goes on while a screen waits for the user.
#include "reminder/toolkit/idle.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "reminder/toolkit/keystrokes.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/palette.h"
#include "reminder/toolkit/worm.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;

// Does one round of background work each time a waiting screen calls it. A round either takes one
// item from the keystroke queue or looks after the colours, status line, blanker and mouse. What
// has to last from round to round, such as deadlines, the last pointer position and the count of
// keys taken, lives in `kit.idle` and `kit.zuv`. The blanker is the exception: it keeps control in
// a loop of its own until the user returns.
constexpr auto kBlankDelay = 60s;
constexpr auto kWormStep = 100ms;
constexpr int kPauseHertz = 500;
constexpr Position kStatusDate{1, 1};
constexpr Position kStatusTime{1, 32};
constexpr Position kStatusMem{1, 65};
constexpr Colours kStatus{Colour::Brown, Colour::Black};

/// The keystroke whose alias delivers any key code.
constexpr Key kCarrier = runtime::CtrlKey('2');

void Strike(Toolkit& kit, Key key) {
  if (const auto keystroke = runtime::Encode(key)) kit.machine.keyboard.Put(*keystroke);
}

// The alias goes in before the stroke, so that the carrier already stands for `key` when it is
// read. This also delivers codes that have no keystroke of their own.
void Deliver(Toolkit& kit, Key key) {
  kit.aliases.Install(kCarrier, key);
  Strike(kit, kCarrier);
}

// False means that the queue is empty or a pause is still running, and the round goes on with its
// other work.
bool FeedQueue(Toolkit& kit) {
  std::deque<int>& queue = kit.zuv.stuffqueue;
  if (queue.empty() || kit.machine.Now() < kit.idle.next_feed) return false;
  const int code = queue.front();
  queue.pop_front();
  // 8005 gives 5, a pause of 500 ms, and -8005 gives the same with a beep. A code such as 13 gives
  // a negative number and is delivered as a key.
  const int tenths = std::abs(code) - kPauseCode;
  if (tenths < 0 || tenths > kLongestPause) {
    Deliver(kit, runtime::KeyOf(code));
    return true;
  }
  kit.idle.next_feed = kit.machine.Now() + tenths * 100ms;
  if (code < 0) kit.Beep(kPauseHertz, 50ms);
  return true;
}

void RenewColours(Toolkit& kit) {
  const pc::Instant now = kit.machine.Now();
  if (now > kit.zuv.palettedue) ZUVCOLOR(kit, Palette::Toolkit);
  // The deadline moves on in each round that gets here, so the colours are renewed only after a
  // gap longer than `palettegap`.
  kit.zuv.palettedue = now + kit.zuv.palettegap;
}

void ShowStatusLine(Toolkit& kit) {
  // Rounds to the nearest hundred: 123456 becomes 1235 and is shown as 123.5k.
  const int hundreds = (runtime::FreeMemory() + 50) / 100;
  kit.screen.Show(kStatusDate, runtime::Left(runtime::LongDate(kit.Today()), 21), kStatus);
  kit.screen.Show(kStatusMem, fmt::format("Mem {:7}.{}k", hundreds / 10, hundreds % 10), kStatus);
  kit.screen.Show(kStatusTime, runtime::TwelveHourTime(kit.Clock()));
}

bool PointerMoved(Toolkit& kit) {
  const int sum = kit.zuv.mouse ? FLMSEPTRROW(kit) + FLMSEPTRCOL(kit) : 0;
  // Stores the new sum while comparing it with the old, so each call tells of movement since the
  // last call.
  return std::exchange(kit.idle.pointer_sum, sum) != sum;
}

std::optional<Button> NewPress(Toolkit& kit) {
  for (const Button button : {Button::Left, Button::Right, Button::Middle}) {
    if (kit.zuv.mouse && FFBTNPRS(kit, button)) return button;
  }
  return std::nullopt;
}

/// The key or press that wakes the screen is used up.
bool Woken(Toolkit& kit) {
  const bool moved = PointerMoved(kit);
  // A mouse press is looked for first; if there is one, no key is taken from the keyboard.
  if (!NewPress(kit) && !kit.machine.keyboard.Take()) return moved;
  kit.SetIdle("ZUV_IDLE", 0s);
  return true;
}

void RunBlanker(Toolkit& kit) {
  const bool had_pointer = kit.mouse.shown;
  HIDEMSEPTR(kit);
  const Window saved(kit, {.at = Position{}, .colours = Colours{Colour::White, Colour::Black}});
  kit.screen.HideCursor();
  Worm worm;
  for (pc::Instant next_step; !Woken(kit); kit.machine.Idle(next_step)) {
    // `Idle` may come back early; the worm still waits for its time while `Woken` is asked each
    // time round.
    if (kit.machine.Now() < next_step) continue;
    worm.Step(kit.screen, kit.machine.random);
    next_step = kit.machine.Now() + kWormStep;
  }
  if (had_pointer) SHOWMSEPTR(kit);
}

void WatchUser(Toolkit& kit) {
  const std::uint64_t taken = kit.machine.keyboard.Taken();
  // Both checks run before the test below, so that a key does not leave an older pointer position
  // on record.
  const bool typed = std::exchange(kit.idle.keys_taken, taken) != taken;
  const bool moved = PointerMoved(kit);
  if (!typed && !moved && kit.zuv.blankdue) {
    if (kit.machine.Now() < *kit.zuv.blankdue) return;
    RunBlanker(kit);
    if (kit.zuv.statusline) ShowStatusLine(kit);
  }
  kit.zuv.blankdue = kit.machine.Now() + kBlankDelay;
}

void TurnPressIntoKey(Toolkit& kit) {
  kit.zuv.pressed = NewPress(kit);
  kit.zuv.leave = kit.zuv.pressed == Button::Right;
  if (kit.zuv.leave) {
    Deliver(kit, Key::CtrlEsc);
  } else if (kit.zuv.pressed) {
    Strike(kit, kMouseClick);
  }
}

}  // namespace

void ZUV_IDLE(Toolkit& kit) {
  const runtime::KeptOutput output(kit.screen);
  if (FeedQueue(kit)) return;
  // The alias lasts until a round that feeds nothing, so it outlives the round that struck the
  // carrier. It has to go before `TurnPressIntoKey`, which may install it again.
  kit.aliases.Remove(kCarrier);
  RenewColours(kit);
  if (kit.zuv.statusline) ShowStatusLine(kit);
  WatchUser(kit);
  TurnPressIntoKey(kit);
}

}  // namespace toolkit
