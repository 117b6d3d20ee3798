/*
 * Plays both the user and the hardware for a program under test, on a clock that `NextEvent` moves
 * on. Calls such as `Type`, `Click` and `Pass` append steps to a script, from which `NextEvent`
 * takes them in order. Moving the clock is also what makes sound: the current voice fills
 * `recording` for just that stretch of time. The last frame and the finished tones are kept for
 * the test to look at.
 */
#include "tests/support/scripted_host.h"

#include <algorithm>
#include <fstream>

#include "platform/host/code_page.h"

namespace support {

using host::MouseEvent;

std::ostream& operator<<(std::ostream& out, const Tone& tone) {
  return out << tone.hertz << " Hz for " << tone.milliseconds << " ms";
}

void ScriptedHost::Type(std::string_view text) {
  for (const host::Keystroke key : host::TypedText(text)) Press(key);
}

void ScriptedHost::Press(host::Keystroke key) { Send(key); }

void ScriptedHost::Press(host::Scan key, host::Modifier modifier) {
  Press(host::Pressed(key, modifier));
}

void ScriptedHost::Click(host::Point at, host::Button button) {
  Send(MouseEvent{MouseEvent::Kind::Press, at, button});
  Send(MouseEvent{MouseEvent::Kind::Release, at, button});
}

void ScriptedHost::ClickCell(int row, int column, host::Button button) {
  Click({(column - 1) * host::kPointsPerCell, (row - 1) * host::kPointsPerCell}, button);
}

void ScriptedHost::Send(const host::Event& event) {
  script_.emplace_back(event);
  ScriptGrew();
}

void ScriptedHost::Pass(host::Duration duration) {
  script_.emplace_back(duration);
  ScriptGrew();
}

void ScriptedHost::SetWallClock(host::LocalTime time) {
  // Moves the start by the difference, so `WallClock` gives `time` now and runs on from there,
  // while `now_` and the pauses stay as they are.
  wall_clock_at_start_ += time - WallClock();
}

host::LocalTime ScriptedHost::WallClock() {
  return wall_clock_at_start_ +
         std::chrono::floor<std::chrono::milliseconds>(now_.time_since_epoch());
}

std::string ScriptedHost::Row(int row) const {
  std::string text;
  for (int column = 1; column <= host::kTextColumns; ++column) {
    text += static_cast<char>(CellAt(row, column).character);
  }
  text = host::ToUtf8(text);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string ScriptedHost::Text() const {
  std::string text;
  for (int row = 1; row <= host::kTextRows; ++row) text += Row(row) + "\n";
  return text;
}

host::Cell ScriptedHost::CellAt(int row, int column) const {
  return std::get<host::TextFrame>(frame_).cells.at((row - 1) * host::kTextColumns + column - 1);
}

void ScriptedHost::SavePicture(const std::filesystem::path& path) const {
  const host::Picture picture = Picture();
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << picture.width << " " << picture.height << "\n255\n";
  for (const std::uint8_t pixel : picture.pixels) {
    const host::Rgb colour = picture.palette[pixel];
    file << colour.red << colour.green << colour.blue;
  }
}

void ScriptedHost::Show(const host::Frame& frame) {
  frame_ = frame;
  if (on_show) on_show();
}

std::optional<host::Event> ScriptedHost::NextEvent(host::Instant deadline, host::Waiting waiting) {
  // A program that waits only for time gets no input until `kPatience` has passed since it last
  // waited for input or was given an event.
  const bool user_waits = waiting == host::Waiting::ForTime && now_ - last_input_wait_ < kPatience;
  const std::optional<host::Event> event = user_waits ? std::nullopt : NextStep(deadline);
  if (!event) MoveClockTo(deadline);
  if (event || waiting == host::Waiting::ForInput) last_input_wait_ = now_;
  return event;
}

std::optional<host::Event> ScriptedHost::NextStep(host::Instant deadline) {
  // With a deadline 100 ms away, a pause of 30 ms is passed and the step after it is taken at 30
  // ms. After a pause of 150 ms nothing is returned; `NextEvent` moves the clock to 100 ms, and 50
  // ms of the pause are left.
  while (pause_end_ <= now_ || pause_end_ < deadline) {
    MoveClockTo(pause_end_);
    // This call may add steps, hence the second look; a script that stays empty gives a break
    // event.
    if (script_.empty()) ScriptEnded();
    if (script_.empty()) return host::BreakEvent{};
    const Step step = script_.front();
    script_.pop_front();
    if (const auto* event = std::get_if<host::Event>(&step)) return *event;
    pause_end_ = now_ + std::get<host::Duration>(step);
  }
  return std::nullopt;
}

void ScriptedHost::MoveClockTo(host::Instant time) {
  if (time <= now_) return;
  if (voice_ != nullptr) {
    const auto samples_until = [](host::Instant moment) {
      using Samples = std::chrono::duration<std::int64_t, std::ratio<1, host::kSampleRate>>;
      return std::chrono::floor<Samples>(moment.time_since_epoch()).count();
    };
    const std::size_t start = recording.size();
    // Rounds the two moments and not the stretch between them, so that many short moves do not add
    // up to lost samples.
    recording.resize(start + samples_until(time) - samples_until(now_));
    voice_->AddTo(std::span(recording).subspan(start));
  }
  now_ = time;
}

void ScriptedHost::SetTone(int hertz) {
  // A tone is written down when it ends, so one that still sounds is not in `tones` yet.
  if (hertz_ != 0) {
    const auto length = std::chrono::round<std::chrono::milliseconds>(now_ - tone_start_);
    tones.push_back({hertz_, static_cast<int>(length.count())});
  }
  hertz_ = hertz;
  tone_start_ = now_;
}

bool ScriptedHost::Play(host::Voice* voice) {
  voice_ = has_audio ? voice : nullptr;
  return has_audio;
}

void ScriptedHost::DropScript() {
  script_.clear();
  pause_end_ = last_input_wait_ = now_;
}

}  // namespace support
