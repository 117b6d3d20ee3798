// The player of four-channel module files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/pc/files.h"
#include "platform/pc/mixer.h"

namespace sound {

/// Plays one module in the background, over and over. It never throws: after a failure there is
/// silence, and the other operations do nothing.
class ModulePlayer {
 public:
  enum class Result { Playing = 0, NoDevice = 1, AlreadyPlaying = 2, BadFile = 3 };

  /// The number of the only device that there can be.
  static constexpr int kSoundBlaster = 7;
  static constexpr std::uint8_t kFullVolume = 255;
  /// Four channels hold at most 31 samples of 128 kB and 128 patterns of 1 kB.
  static constexpr std::size_t kLargestModule = 8 * 1024 * 1024;

  ModulePlayer(pc::Mixer& mixer, const pc::Files& files);
  ~ModulePlayer();

  /// Looks for the audio device. Nothing plays until this has found it.
  void DetectSoundDevices();
  /// `rate` and the options are hints for a slow mixer; this one always mixes at the host's rate.
  Result PlayModule(int device, int rate, int option1, int option2, std::string_view file_name);
  /// From 0, silent, to `kFullVolume`, at which a module starts. Effective at once.
  void SetChannelVolumes(std::uint8_t v1, std::uint8_t v2, std::uint8_t v3, std::uint8_t v4);
  void StopModule();

 private:
  class Deck;

  pc::Mixer& mixer_;
  const pc::Files& files_;
  std::unique_ptr<Deck> deck_;
  bool detected_ = false;
};

}  // namespace sound
