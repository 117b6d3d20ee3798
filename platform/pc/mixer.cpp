/*
 * Keeps the list of joined voices under one mutex, shared by `Join`, `Leave` and the `AddTo` that
 * the host calls.
 */
#include "platform/pc/mixer.h"

namespace pc {

Mixer::~Mixer() {
  if (playing_) host_.Play(nullptr);
}

bool Mixer::Join(host::Voice& voice) {
  playing_ = playing_ || host_.Play(this);
  if (!playing_) return false;
  const auto lock = Lock();
  // A voice that joins twice is still added once.
  std::erase(voices_, &voice);
  voices_.push_back(&voice);
  return true;
}

void Mixer::Leave(host::Voice& voice) {
  const auto lock = Lock();
  std::erase(voices_, &voice);
}

void Mixer::AddTo(std::span<host::Sample> samples) {
  const auto lock = Lock();
  for (host::Voice* voice : voices_) voice->AddTo(samples);
}

}  // namespace pc
