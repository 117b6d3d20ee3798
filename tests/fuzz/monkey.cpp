/*
 * Lets a random user loose on a simulated PC until the program under test has taken enough keys
 * and clicks. Exercise starts the program over and over; before each start BeginRun draws fresh
 * lots from the habits. During a run ScriptEnded makes one move whenever the queued input is used
 * up, and NextEvent counts what the program takes. NextEvent and Show together track how many keys
 * have gone unanswered. Once events_ reaches end_of_run_ no move follows, which lets the run end.
 */
#include "tests/fuzz/monkey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <ctime>

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using host::MouseEvent;

constexpr int kLongestRun = 4000;
/// After so many keys to no effect, the monkey tries its rare moves as often as its favourites.
constexpr int kKeysBeforeBoredom = 10;
/// A program whose screen stays the same for so many keys is stuck, though it still takes them.
constexpr int kMostKeysUnanswered = 2000;

}  // namespace

Monkey::Monkey(host::Point screen) : screen_(screen) {
  for (const char* port : {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"}) {
    environment.variables[port] = folder / port;
  }
  // LPT1 exists as an empty file from the start; the other ports are only paths.
  folder.Write("LPT1", "");
  environment.variables["COMSPEC"] = "/bin/false";
  // These moves, like those from Pressing and Saying, hold `this`, so a Monkey must stay where it
  // was built.
  habits = {{8, [this] { PressAnyKey(); }},
            {8, [this] { Click(Anywhere()); }},
            {3, [this] { MoveMouse(); }},
            {2, [this] { Dawdle(); }}};
}

Monkey::Habit Monkey::Pressing(int weight, std::vector<host::Keystroke> keys) {
  return {weight, [this, keys = std::move(keys)] { Press(dice.Among(keys)); }};
}

Monkey::Habit Monkey::Pressing(int weight, const std::vector<host::Scan>& keys) {
  return {weight, [this, keys] { Press(dice.Among(keys)); }};
}

// One move types one character of these, whereas Saying types a whole text.
Monkey::Habit Monkey::Typing(int weight, std::string_view characters) {
  return Pressing(weight, host::TypedText(characters));
}

Monkey::Habit Monkey::Saying(int weight, std::vector<std::string> texts) {
  return {weight, [this, texts = std::move(texts)] { Type(dice.Among(texts)); }};
}

void Monkey::Exercise(const pc::Program& program, long short_round,
                      const std::function<void()>& prepare) {
  const long wanted = Setting("FUZZ_EVENTS").value_or(short_round);
  int runs = 0;
  for (; events_ < wanted && !testing::Test::HasFailure(); ++runs) {
    // events_ runs on across runs. At 3000 of 4000 wanted, a draw of 2500 would give 5501 and is
    // cut to 4000.
    end_of_run_ = std::min(wanted, events_ + 1 + dice.Below(kLongestRun));
    BeginRun();
    prepare();
    Reboot();
    EXPECT_EQ(pc::Run(machine(), program), 0) << "after " << events_ << " events\n" << printed;
  }
  fmt::print("Done: {} events in {} runs and {} s of processor time\n", events_, runs,
             std::clock() / CLOCKS_PER_SEC);
}

void Monkey::BeginRun() {
  lots_.clear();
  for (const Habit& habit : habits) {
    // A weight of 8 becomes 8, 16, 32, 64 or 128 lots. The lots point into `habits`, so that
    // vector must not change during a run.
    lots_.insert(lots_.end(), habit.weight * (1 << dice.Below(5)), &habit);
  }
  environment.variables["PC_SEED"] = std::to_string(dice.Below(1'000'000));
  environment.variables["PC_MOUSE"] = dice.OneIn(5) ? "0" : "1";
  has_audio = dice.OneIn(10);
  printed.clear();
  keys_unanswered_ = 0;
}

/// The monkey can read, but does not look at pictures: copying them would take most of its time.
void Monkey::Show(const host::Frame& frame) {
  if (std::holds_alternative<host::TextFrame>(frame)) FuzzPc::Show(frame);
  // The flag outlasts calls that return no event, so a late frame still answers the key. A frame
  // after a mouse event answers nothing.
  if (key_was_last_) keys_unanswered_ = 0;
}

std::optional<host::Event> Monkey::NextEvent(host::Instant deadline, host::Waiting waiting) {
  const std::optional<host::Event> event = FuzzPc::NextEvent(deadline, waiting);
  if (!event) return event;
  watchdog_.NextStep();
  key_was_last_ = std::holds_alternative<host::Keystroke>(*event);
  const auto* const mouse = std::get_if<MouseEvent>(&*event);
  // Moves and releases are delivered but not counted.
  if (key_was_last_ || (mouse != nullptr && mouse->kind == MouseEvent::Kind::Press)) ++events_;
  // Equality reports a stuck program once per run. The failure also stops the loop in Exercise.
  if (key_was_last_ && ++keys_unanswered_ == kMostKeysUnanswered) {
    ADD_FAILURE() << "the program is stuck after " << events_ << " events";
    return host::BreakEvent{};
  }
  return event;
}

/// With no further move, the run ends by Ctrl-Break.
void Monkey::ScriptEnded() {
  recording.clear();
  tones.clear();
  if (events_ >= end_of_run_) return;
  (keys_unanswered_ < kKeysBeforeBoredom ? *dice.Among(lots_) : dice.Among(habits)).move();
}

void Monkey::PressAnyKey() {
  const auto character = static_cast<char>(dice.Below(256));
  const auto scan = static_cast<host::Scan>(dice.Below(static_cast<int>(host::Scan::F12) + 1));
  const host::Keystroke keys[] = {host::Typed(character), host::Ctrl(character),
                                  host::Alt(character),
                                  host::Pressed(scan, static_cast<host::Modifier>(dice.Below(4)))};
  const host::Keystroke key = dice.Among(keys);
  // The finished key is tested, not the character drawn, because a combination may come out empty.
  if (key == host::Keystroke{} || key.character == '/' || key.character == '\\') {
    return PressAnyKey();
  }
  Press(key);
}

/// Moves, drags and halves of clicks, with any button.
void Monkey::MoveMouse() {
  const auto button = static_cast<host::Button>(dice.Below(3));
  Send(MouseEvent{static_cast<MouseEvent::Kind>(dice.Below(3)), Anywhere(), button});
  if (dice.OneIn(4)) Pass(700ms);
  // The closing release keeps a button from staying down. After a press elsewhere it completes a
  // drag.
  Send(MouseEvent{MouseEvent::Kind::Release, Anywhere(), button});
}

// Without audio, one pause in a hundred lasts 65 s and so crosses a full minute; the others stay
// below 1.2 s.
void Monkey::Dawdle() {
  // Every second of music has to be synthesised.
  Pass(!has_audio && dice.OneIn(100) ? 65s : 1ms * dice.Below(1200));
}

host::Point Monkey::Anywhere() { return {dice.Below(screen_.x), dice.Below(screen_.y)}; }

}  // namespace fuzz
