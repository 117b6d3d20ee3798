// The host's audio device, with the speaker built in.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/host/host.h"

namespace host {

/// The device is opened when something first sounds, and tried only once. Without one, every
/// operation does nothing and takes no time.
class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void SetTone(int hertz);
  bool Play(Voice* voice);

 private:
  bool Open();
  void Fill(std::span<Sample> samples);

  bool tried_ = false;
  std::uint32_t device_ = 0;
  Voice* voice_ = nullptr;
  std::atomic<int> hertz_ = 0;
  float phase_ = 0;
};

}  // namespace host
