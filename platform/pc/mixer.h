// The sound card: where music players join to be heard.
#pragma once

#include <mutex>
#include <vector>

#include "platform/host/host.h"

namespace pc {

/// Adds up its voices on the audio thread. The device is opened when the first voice joins.
class Mixer : private host::Voice {
 public:
  explicit Mixer(host::Host& host) : host_(host) {}
  ~Mixer() override;

  /// False, and the voice is never called, where there is no audio device.
  bool Join(host::Voice& voice);
  /// On return the voice is no longer being called. A voice leaves before it is destroyed.
  void Leave(host::Voice& voice);

  /// Keeps the audio thread out of every voice while the program changes one.
  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

 private:
  void AddTo(std::span<host::Sample> samples) override;

  host::Host& host_;
  bool playing_ = false;
  std::mutex mutex_;
  std::vector<host::Voice*> voices_;
};

}  // namespace pc
