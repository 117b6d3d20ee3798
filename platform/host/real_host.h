// What the window and the terminal have in common: clocks, sound, signals and a queue of events.
#pragma once

#include <deque>

#include "platform/host/audio_output.h"
#include "platform/host/host.h"

namespace host {

class RealHost : public Host {
 public:
  std::optional<Event> NextEvent(Instant deadline, Waiting waiting) final;
  Instant Now() final { return std::chrono::steady_clock::now(); }
  LocalTime WallClock() final;
  void SetTone(int hertz) final { audio_.SetTone(hertz); }
  bool Play(Voice* voice) final { return audio_.Play(voice); }
  void Print(std::string_view text) override;

 protected:
  /// From here on SIGINT, SIGTERM and SIGHUP arrive as a `BreakEvent`.
  RealHost();

  /// Sleeps until input arrives, for `limit` at most, and queues what has come.
  virtual void Collect(std::chrono::milliseconds limit) = 0;
  /// While this is false the program is held in its wait, whatever its deadline.
  virtual bool CanShow() const { return true; }

  /// Of several moves in a row only the last is kept, so that the pointer never lags.
  void Queue(const Event& event);

 private:
  /// SDL serves both the window and the audio device, so it has to outlive both.
  struct Library {
    Library();
    ~Library();
  };

  Library library_;
  AudioOutput audio_;
  std::deque<Event> events_;
};

}  // namespace host
