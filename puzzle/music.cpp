/*
 * Drives the module player and keeps `state_` in step with the volume. Until `StartMusic` has run
 * the state is `Off`; then `Toggle` does nothing and `FadeAndStop` only waits.
 */
#include "puzzle/music.h"

#include "puzzle/file_names.h"

namespace puzzle {
namespace {

using sound::ModulePlayer;

constexpr int kMixingRate = 14000;
constexpr int kFirstOption = 0;
constexpr int kSecondOption = 4;

}  // namespace

void Music::StartMusic() {
  state_ = SoundState::Playing;
  player_.DetectSoundDevices();
  player_.PlayModule(ModulePlayer::kSoundBlaster, kMixingRate, kFirstOption, kSecondOption,
                     kModuleFile);
  SetVolume(ModulePlayer::kFullVolume);
}

void Music::Toggle() {
  if (state_ == SoundState::Off) return;
  const bool mute = state_ == SoundState::Playing;
  state_ = mute ? SoundState::Muted : SoundState::Playing;
  // Muting sets the volume to 0 and does not stop the module.
  SetVolume(mute ? 0 : ModulePlayer::kFullVolume);
}

void Music::FadeAndStop() {
  for (int volume = ModulePlayer::kFullVolume - 1; volume >= 0; volume -= 2) {
    if (state_ == SoundState::Playing) SetVolume(volume);
    // The wait is outside the test, so muted or absent music takes just as long.
    machine_.WaitRetrace();
  }
  if (state_ != SoundState::Off) player_.StopModule();
}

void Music::SetVolume(int volume) { player_.SetChannelVolumes(volume, volume, volume, volume); }

}  // namespace puzzle
