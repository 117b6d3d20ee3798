#include "platform/host/real_host.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace host {
namespace {

using std::chrono::milliseconds;

/// A signal may be taken by another thread and so wake nobody. It is noticed after this at most.
constexpr milliseconds kLongestSleep{100};

std::atomic<bool> break_signalled = false;

bool IsMove(const Event& event) {
  const auto* mouse = std::get_if<MouseEvent>(&event);
  return mouse != nullptr && mouse->kind == MouseEvent::Kind::Move;
}

}  // namespace

RealHost::Library::Library() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

RealHost::Library::~Library() { SDL_Quit(); }

RealHost::RealHost() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(number, [](int) { break_signalled = true; });
  }
  // A closed pipe or a size limit is an error of the write that meets it, not the program's end.
  for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, [](int) {});
}

std::optional<Event> RealHost::NextEvent(Instant deadline, Waiting /*waiting*/) {
  for (bool looked = false; events_.empty(); looked = true) {
    if (break_signalled.exchange(false)) return BreakEvent{};
    const Instant now = Now();
    const Instant wake = CanShow() ? std::max(deadline, now) : Instant::max();
    if (wake == now && looked) return std::nullopt;
    Collect(std::chrono::ceil<milliseconds>(std::min<Duration>(wake - now, kLongestSleep)));
  }
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

LocalTime RealHost::WallClock() {
  const auto now = std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  tzset();
  localtime_r(&seconds, &local);
  return LocalTime{now.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff}};
}

void RealHost::Print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void RealHost::Queue(const Event& event) {
  if (IsMove(event) && !events_.empty() && IsMove(events_.back())) events_.pop_back();
  events_.push_back(event);
}

}  // namespace host
