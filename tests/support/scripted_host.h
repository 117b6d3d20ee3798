// A host whose user is a test.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace support {

/// A speaker tone that has ended.
struct Tone {
  int hertz = 0;
  int milliseconds = 0;

  bool operator==(const Tone&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Tone& tone);

/// Gives a program keys and clicks from a script, and records what it shows, sounds and prints.
///
/// The clock moves only when the program waits, and then at once, so delays cost nothing. The
/// user is patient: the next step of the script comes when the program waits for input, or has
/// been in delays for `kPatience` without doing so, as an endless animation is. A program that
/// wants input after the script's end gets Ctrl-Break.
class ScriptedHost : public host::Host {
 public:
  static constexpr std::chrono::seconds kPatience{10};

  /// Types UTF-8 text; '\r' is Enter, '\b' Backspace, '\t' Tab and '\x1b' Esc.
  void Type(std::string_view text);
  void Press(host::Keystroke key);
  void Press(host::Scan key, host::Modifier modifier = host::Modifier::None);
  void Click(host::Point at, host::Button button = host::Button::Left);
  void ClickCell(int row, int column, host::Button button = host::Button::Left);
  /// Any one event: a move, half a click, Ctrl-Break.
  void Send(const host::Event& event);
  /// The user does nothing for that long.
  void Pass(host::Duration duration);

  /// The wall clock starts at noon on Wednesday, 15 July 2026.
  void SetWallClock(host::LocalTime time);

  /// The last frame that was shown. Text is UTF-8 without trailing blanks; rows count from 1.
  const host::Frame& frame() const { return frame_; }
  std::string Row(int row) const;
  std::string Text() const;
  host::Cell CellAt(int row, int column) const;
  host::Picture Picture() const { return host::Render(frame_); }
  /// Writes the picture as a PPM file, for a person to look at.
  void SavePicture(const std::filesystem::path& path) const;

  /// Called for every new frame: the way to see what is on the screen only during a delay.
  std::function<void()> on_show;
  /// With an audio device, `recording` gains what the mixer plays while the clock moves.
  bool has_audio = false;
  std::vector<host::Sample> recording;
  std::vector<Tone> tones;
  int bells = 0;
  std::string printed;
  unsigned shift_flags = 0;

  void Show(const host::Frame& frame) override;
  std::optional<host::Event> NextEvent(host::Instant deadline, host::Waiting waiting) override;
  unsigned ShiftFlags() override { return shift_flags; }
  void YieldPointer() override {}
  void PlacePointer(host::Point /*at*/) override {}
  host::Instant Now() override { return now_; }
  host::LocalTime WallClock() override;
  void SetTone(int hertz) override;
  void Bell() override { ++bells; }
  bool Play(host::Voice* voice) override;
  void Print(std::string_view text) override { printed += text; }

 protected:
  /// A step was added to the script.
  virtual void ScriptGrew() {}
  /// The program wants input and the script is empty; it may be filled now.
  virtual void ScriptEnded() {}
  /// Forgets the steps that no program has taken.
  void DropScript();

 private:
  using Step = std::variant<host::Event, host::Duration>;

  std::optional<host::Event> NextStep(host::Instant deadline);
  void MoveClockTo(host::Instant time);

  std::deque<Step> script_;
  host::Frame frame_;
  host::Instant now_;
  host::Instant last_input_wait_;
  host::Instant pause_end_;
  host::LocalTime wall_clock_at_start_ =
      std::chrono::local_days{std::chrono::July / 15 / 2026} + std::chrono::hours{12};
  host::Voice* voice_ = nullptr;
  int hertz_ = 0;
  host::Instant tone_start_;
};

}  // namespace support
