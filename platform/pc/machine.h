// The PC: its devices, and the one place where a program waits.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/pc/console.h"
#include "platform/pc/environment.h"
#include "platform/pc/files.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mixer.h"
#include "platform/pc/mouse.h"
#include "platform/pc/random.h"
#include "platform/pc/video.h"

namespace pc {

using host::Duration;
using host::Instant;

/// Ctrl-Break. Once it is pressed, every wait and poll throws this, except while the stack
/// unwinds. It is no `std::exception`, so that no handler of errors takes it by accident.
struct Break {};

/// Thrown to end the program with an exit code, of which the low eight bits count.
struct Exit {
  int code = 0;
};

/// The devices are plain memory. They meet the host only in the waits below, each of which shows
/// the screen if it changed, takes input and sleeps.
class Machine {
 public:
  Machine(host::Host& host, Environment started_with, const Settings& settings);
  ~Machine();

  Instant Now() const { return host_.Now(); }
  host::LocalTime WallClock() const { return host_.WallClock(); }
  unsigned ShiftFlags() const { return host_.ShiftFlags(); }

  /// A run of delays keeps its pace: one that ended a little late makes the next a little shorter.
  void Delay(Duration duration);
  /// Waits for the start of the next of the 60 vertical retraces of a second.
  void WaitRetrace();

  /// For a loop with nothing else to do: sleeps until one key or mouse event has reached its
  /// device, or until `deadline`. Events come one at a time, so that keys and clicks keep their
  /// order.
  void Idle(Instant deadline = Instant::max());

  /// For a loop with work to do: never sleeps, and costs next to nothing. It takes input and shows
  /// the screen only when the program has not done so for a moment.
  void Poll();

  /// Polls, and tells whether the keyboard buffer holds a keystroke.
  bool KeyWaiting();
  /// Waits for a keystroke and takes it.
  Keystroke ReadKey();

  /// The speaker sounds until its next tone or `SpeakerOff`.
  void SpeakerOn(int hertz) { host_.SetTone(hertz); }
  void SpeakerOff() { host_.SetTone(0); }
  /// One whole tone, waited for.
  void Beep(int hertz, Duration duration);

  /// Runs the program whose path is the first argument, in the current directory and with the
  /// terminal at its disposal. Gives its exit code, or -1 if it did not start.
  int RunProgram(std::vector<std::string> arguments);

  const Environment environment;
  const Files files;
  Video video;
  Keyboard keyboard;
  Mouse mouse;
  Mixer mixer;
  Random random;
  Console console;

 private:
  friend class Console;

  void ShowScreen();
  void SleepUntil(Instant deadline);
  bool TakeEvent(Instant deadline, host::Waiting waiting);
  bool Broken() const;

  host::Host& host_;
  host::Frame shown_ = host::Picture{};
  host::Picture spare_;  ///< Its memory serves the next frame, so that no wait has to allocate.
  Instant powered_on_;
  Instant last_served_;
  Instant delay_end_;
  bool break_pressed_ = false;
};

}  // namespace pc
