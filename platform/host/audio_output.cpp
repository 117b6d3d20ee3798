/*
 * Mixes a voice and a square-wave tone into the stream of an SDL audio device. `SetTone` and
 * `Play` open the device on demand, and from then on SDL calls `Fill` on its own thread whenever
 * it needs samples. The two sides share `hertz_`, which is atomic, and `voice_`, which is replaced
 * only under the device lock.
 */
#include "platform/host/audio_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr int kBufferSamples = 512;
constexpr float kSpeakerLevel = 0.12F;

/// Sound libraries complain at length about a missing card, which would spoil a terminal's screen.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  // Set before the constructor's body redirects the descriptor, so it still refers to the real
  // standard error.
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioOutput::SetTone(int hertz) {
  if (hertz > 0) Open();
  hertz_ = hertz;
}

bool AudioOutput::Play(Voice* voice) {
  if (!Open()) return false;
  // `Fill` cannot run while the lock is held, so after this call the former voice is no longer
  // used.
  SDL_LockAudioDevice(device_);
  voice_ = voice;
  SDL_UnlockAudioDevice(device_);
  return true;
}

bool AudioOutput::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;

  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferSamples;
  wanted.userdata = this;
  wanted.callback = [](void* self, Uint8* stream, int bytes) {
    static_cast<AudioOutput*>(self)->Fill(
        {reinterpret_cast<Sample*>(stream), bytes / sizeof(Sample)});
  };

  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  return device_ != 0;
}

void AudioOutput::Fill(std::span<Sample> samples) {
  // SDL does not clear the buffer, and both sources add to what is there.
  std::ranges::fill(samples, Sample{});
  if (voice_ != nullptr) voice_->AddTo(samples);

  const float step = static_cast<float>(hertz_) / kSampleRate;
  for (Sample& sample : samples) {
    float speaker = 0;
    if (step > 0) {
      phase_ += step;
      // The fraction carries over to the next call, so the wave runs on without a jump between
      // buffers.
      phase_ -= std::floor(phase_);
      speaker = phase_ < 0.5F ? kSpeakerLevel : -kSpeakerLevel;
    }
    sample.left = std::clamp(sample.left + speaker, -1.0F, 1.0F);
    sample.right = std::clamp(sample.right + speaker, -1.0F, 1.0F);
  }
}

}  // namespace host
