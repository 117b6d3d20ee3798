/*
 * Connects the devices to the host and lets a program wait, poll, beep and run other programs.
 * Waits and polls come down to `TakeEvent`, which fetches one event and gives it to the keyboard
 * or the mouse, or notes Ctrl-Break. `SleepUntil` repeats that until its deadline, while `Idle`
 * returns after one event. Both call `ShowScreen` first, so that the program does not sleep behind
 * an outdated picture.
 */
#include "platform/pc/machine.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <exception>
#include <utility>

namespace pc {
namespace {

using namespace std::chrono_literals;

constexpr Duration kRetracePeriod = Duration{1s} / 60;
/// How long a working program goes without taking input or showing its screen.
constexpr Duration kPollInterval = 30ms;
/// A delay that starts this soon after the last one was due counts from there.
constexpr Duration kDelaySlack = 8ms;

/// The texts as `exec` wants them.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  // The pointers lead into `texts`, which must stay alive and unchanged while they are used.
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

int Spawn(std::vector<std::string> arguments, const Environment& environment) {
  std::vector<std::string> variables;
  variables.reserve(environment.variables.size());
  for (const auto& [name, value] : environment.variables) {
    variables.emplace_back(name).append("=").append(value);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder changes in the child only; this process stays where it is.
  posix_spawn_file_actions_addchdir_np(&actions, environment.directory.c_str());
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments.front().c_str(), &actions, nullptr,
                                Pointers(arguments).data(), Pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so the wait is repeated.
    if (errno != EINTR) return -1;
  }
  // A child killed by signal 9 gives 137, as in a shell.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Machine::Machine(host::Host& host, Environment started_with, const Settings& settings)
    : environment(std::move(started_with)),
      files(environment.directory, settings.shipped, settings.drive_c),
      video(settings.adapter.value_or(Adapter::Vga)),
      mouse(host, settings.mouse),
      mixer(host),
      random(settings.seed),
      console(*this),
      host_(host),
      powered_on_(host.Now()),
      last_served_(powered_on_),
      delay_end_(powered_on_) {}

// `Break` may leave `Beep` during its delay, with the tone still sounding.
Machine::~Machine() { SpeakerOff(); }

void Machine::Delay(Duration duration) {
  const Instant now = Now();
  // If the last delay was due at 100 ms, a delay of 20 ms called at 103 ends at 120. Called at 110
  // it is beyond the slack and ends at 130.
  delay_end_ = (now - delay_end_ < kDelaySlack ? std::min(delay_end_, now) : now) + duration;
  SleepUntil(delay_end_);
}

void Machine::WaitRetrace() {
  // The division drops the fraction: 40 ms after power-on two periods have passed, so the wait
  // ends with the third, at 50 ms. Exactly on a retrace it lasts a whole period.
  SleepUntil(powered_on_ + ((Now() - powered_on_) / kRetracePeriod + 1) * kRetracePeriod);
}

void Machine::Idle(Instant deadline) {
  if (Broken()) return;
  ShowScreen();
  TakeEvent(deadline, host::Waiting::ForInput);
}

void Machine::Poll() {
  if (Broken()) return;
  const Instant now = Now();
  // The deadline is already reached, so this shows the screen and takes waiting events without
  // sleeping.
  if (now - last_served_ >= kPollInterval) SleepUntil(now);
}

bool Machine::KeyWaiting() {
  Poll();
  return keyboard.Peek().has_value();
}

Keystroke Machine::ReadKey() {
  while (!KeyWaiting() && !Broken()) Idle();
  // The buffer is empty here only when a break was noted during unwinding; Esc then stands in for
  // a key.
  return keyboard.Take().value_or(host::Pressed(Scan::Esc));
}

void Machine::Beep(int hertz, Duration duration) {
  host_.Bell();
  SpeakerOn(hertz);
  Delay(duration);
  SpeakerOff();
}

int Machine::RunProgram(std::vector<std::string> arguments) {
  ShowScreen();
  host_.Suspend();
  const int code = Spawn(std::move(arguments), environment);
  host_.Resume();
  return code;
}

void Machine::ShowScreen() {
  host::Frame frame = video.Frame(std::move(spare_));
  mouse.DrawPointer(frame);
  if (frame != shown_) {
    host_.Show(frame);
    // After the swap `frame` holds the picture shown before, whose memory becomes the spare below.
    std::swap(frame, shown_);
  }
  if (auto* picture = std::get_if<host::Picture>(&frame)) spare_ = std::move(*picture);
}

void Machine::SleepUntil(Instant deadline) {
  if (Broken()) return;
  ShowScreen();
  while (TakeEvent(deadline, host::Waiting::ForTime)) {
    // The pointer follows the mouse in a delay too, but no stream of moves prolongs one.
    if (mouse.Visible() && Now() < deadline) ShowScreen();
  }
}

bool Machine::TakeEvent(Instant deadline, host::Waiting waiting) {
  const std::optional<host::Event> event = host_.NextEvent(deadline, waiting);
  last_served_ = Now();
  if (!event) return false;
  if (const auto* key = std::get_if<Keystroke>(&*event)) {
    keyboard.Put(*key);
  } else if (const auto* moved = std::get_if<host::MouseEvent>(&*event)) {
    mouse.Notice(*moved);
  } else {
    break_pressed_ = true;
  }
  return !Broken();
}

/// Throws once Ctrl-Break is pressed; while the stack unwinds it only says so.
bool Machine::Broken() const {
  // An exception that escaped a destructor during unwinding would end the process through
  // `std::terminate`.
  if (break_pressed_ && std::uncaught_exceptions() == 0) throw Break{};
  return break_pressed_;
}

}  // namespace pc
