// The background music: its start, muting, and its fade at the end.
#pragma once

#include "platform/pc/machine.h"
#include "platform/sound/module_player.h"

namespace puzzle {

/// `Off` holds for a whole run. Music that could not be started counts as playing all the same.
enum class SoundState { Off, Playing, Muted };

class Music {
 public:
  explicit Music(pc::Machine& machine) : machine_(machine), player_(machine.mixer, machine.files) {}

  SoundState state() const { return state_; }

  void StartMusic();
  /// Mutes playing music, or brings muted music back.
  void Toggle();
  /// Takes 128 retraces, with or without music.
  void FadeAndStop();

 private:
  void SetVolume(int volume);

  pc::Machine& machine_;
  sound::ModulePlayer player_;
  SoundState state_ = SoundState::Off;
};

}  // namespace puzzle
