#include "platform/sound/module_player.h"

#include <algorithm>
#include <array>
#include <libopenmpt/libopenmpt_ext.hpp>
#include <ostream>

namespace sound {
namespace {

using Volumes = std::array<std::uint8_t, 4>;

constexpr int kForEver = -1;
/// Channels wholly to one side are tiring in headphones.
constexpr int kStereoPercent = 40;
/// It is background music.
constexpr int kGainMillibels = -400;
/// A note that is cut off fades for this long.
constexpr int kRampMilliseconds = 4;
/// Leaves room for the speaker's tone.
constexpr float kLoudest = 0.85F;
/// A change of volume is spread over up to 5 ms, or it would click.
constexpr float kGainStep = 200.0F / host::kSampleRate;

/// Opening the audio device is the only way to find it, and it takes a voice to open it.
struct Silence : host::Voice {
  void AddTo(std::span<host::Sample> /*samples*/) override {}
};

}  // namespace

/// A module that is playing.
///
/// The library's channel volumes are coarse, wait for the module's next tick and are forgotten
/// when it repeats. So they only set the channels against the loudest one, whose volume is a gain
/// of our own.
class ModulePlayer::Deck : public host::Voice {
 public:
  explicit Deck(const pc::Bytes& file) : module_(file, no_log_) {
    module_.set_repeat_count(kForEver);
    module_.set_render_param(openmpt::module::RENDER_STEREOSEPARATION_PERCENT, kStereoPercent);
    module_.set_render_param(openmpt::module::RENDER_MASTERGAIN_MILLIBEL, kGainMillibels);
    module_.set_render_param(openmpt::module::RENDER_VOLUMERAMPING_STRENGTH, kRampMilliseconds);
  }

  void AddTo(std::span<host::Sample> samples) override {
    constexpr std::size_t kBlock = 256;
    std::array<float, kBlock> left{};
    std::array<float, kBlock> right{};
    const float loudest = std::ranges::max(volumes);
    while (!samples.empty()) {
      if (loudest > 0) Balance(loudest);
      const std::size_t count = module_.read(host::kSampleRate, std::min(kBlock, samples.size()),
                                             left.data(), right.data());
      if (count == 0) return;
      for (std::size_t i = 0; i < count; ++i) {
        gain_ = std::clamp(loudest / kFullVolume, gain_ - kGainStep, gain_ + kGainStep);
        samples[i].left += std::clamp(left[i] * gain_, -kLoudest, kLoudest);
        samples[i].right += std::clamp(right[i] * gain_, -kLoudest, kLoudest);
      }
      samples = samples.subspan(count);
    }
  }

  Volumes volumes{kFullVolume, kFullVolume, kFullVolume, kFullVolume};

 private:
  void Balance(float loudest) {
    auto* controls = static_cast<openmpt::ext::interactive*>(
        module_.get_interface(openmpt::ext::interactive_id));
    const int channels = std::min<int>(module_.get_num_channels(), volumes.size());
    for (int channel = 0; channel < channels; ++channel) {
      controls->set_channel_volume(channel, volumes[channel] / loudest);
      controls->set_channel_mute_status(channel, volumes[channel] == 0);
    }
  }

  std::ostream no_log_{nullptr};
  openmpt::module_ext module_;
  float gain_ = 1;
};

ModulePlayer::ModulePlayer(pc::Mixer& mixer, const pc::Files& files)
    : mixer_(mixer), files_(files) {}

ModulePlayer::~ModulePlayer() { StopModule(); }

void ModulePlayer::DetectSoundDevices() {
  Silence probe;
  detected_ = mixer_.Join(probe);
  if (detected_) mixer_.Leave(probe);
}

ModulePlayer::Result ModulePlayer::PlayModule(int device, int /*rate*/, int /*option1*/,
                                              int /*option2*/, std::string_view file_name) {
  if (deck_) return Result::AlreadyPlaying;
  if (!detected_ || device != kSoundBlaster) return Result::NoDevice;
  try {
    deck_ = std::make_unique<Deck>(files_.Read(file_name, kLargestModule));
  } catch (const std::exception&) {
    return Result::BadFile;
  }
  if (mixer_.Join(*deck_)) return Result::Playing;
  deck_.reset();
  return Result::NoDevice;
}

void ModulePlayer::SetChannelVolumes(std::uint8_t v1, std::uint8_t v2, std::uint8_t v3,
                                     std::uint8_t v4) {
  const auto lock = mixer_.Lock();
  if (deck_) deck_->volumes = {v1, v2, v3, v4};
}

void ModulePlayer::StopModule() {
  if (deck_) mixer_.Leave(*deck_);
  deck_.reset();
}

}  // namespace sound
