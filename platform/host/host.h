// The seam between the PC and the machine that it really runs on.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "platform/host/frame.h"
#include "platform/host/keys.h"

namespace host {

using Duration = std::chrono::nanoseconds;
/// A moment on the monotonic clock, which knows neither midnight nor summer time.
using Instant = std::chrono::steady_clock::time_point;
/// What the clock on the user's wall shows.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// A place in the mouse driver's pixels: those of a picture, or 8 x 8 to a cell of a text frame.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

inline constexpr int kPointsPerCell = 8;

enum class Button { Left, Right, Middle };

struct MouseEvent {
  enum class Kind { Move, Press, Release };

  Kind kind = Kind::Move;
  Point at;
  Button button = Button::Left;

  bool operator==(const MouseEvent&) const = default;
};

/// The user wants the program gone: a closed window, Ctrl-C, SIGTERM or SIGHUP.
struct BreakEvent {
  bool operator==(const BreakEvent&) const = default;
};

using Event = std::variant<Keystroke, MouseEvent, BreakEvent>;

/// Why the program waits. A real host has no use for it; a scripted user types only when asked.
enum class Waiting { ForTime, ForInput };

inline constexpr int kSampleRate = 48000;

struct Sample {
  float left = 0;
  float right = 0;
};

/// Something that sounds. It is called on the audio thread.
class Voice {
 public:
  virtual ~Voice() = default;

  /// Adds the voice's next samples, between -1 and 1, to those already in `samples`.
  virtual void AddTo(std::span<Sample> samples) = 0;
};

/// Thrown when there is no display or terminal to be had.
struct Unavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Shows frames, takes input, waits, tells the time and plays samples: a window, a terminal, or
/// the script of a test.
class Host {
 public:
  virtual ~Host() = default;

  /// The host keeps the frame, and blinks and redraws it by itself during `NextEvent`.
  virtual void Show(const Frame& frame) = 0;

  /// The next event, or nothing once `deadline` has come. A past deadline never sleeps.
  virtual std::optional<Event> NextEvent(Instant deadline, Waiting waiting) = 0;

  /// The `ShiftFlag`s as of the last event; none where the host cannot tell.
  virtual unsigned ShiftFlags() { return 0; }

  /// From now on the frames carry the mouse pointer, so the host hides its own. Only from then on
  /// does a terminal report the mouse, since it then selects no text without Shift.
  virtual void YieldPointer() = 0;
  virtual void PlacePointer(Point at) = 0;

  virtual Instant Now() = 0;
  virtual LocalTime WallClock() = 0;

  /// Sounds the speaker until the next call; 0 is silence.
  virtual void SetTone(int hertz) = 0;
  /// Gives a beep a sign of the host's own too, where the speaker may not be heard.
  virtual void Bell() {}

  /// Plays `voice` from now on, or none. False where there is no audio device.
  virtual bool Play(Voice* voice) = 0;

  /// Writes UTF-8 to standard output.
  virtual void Print(std::string_view text) = 0;

  /// Gives the terminal back to the user while an outside command runs, and takes it again.
  virtual void Suspend() {}
  virtual void Resume() {}
};

}  // namespace host
