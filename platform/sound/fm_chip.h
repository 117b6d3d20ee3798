// The FM chip, in terms of notes and drums rather than registers.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/host/host.h"
#include "platform/sound/cmf.h"

class CWemuopl;

namespace sound {

/// Nine voices of two operators; in rhythm mode the last three are five drums instead.
///
/// A pitch is a MIDI note number, with a fraction: 69 is 440 Hz. Any pitch is safe.
///
/// The emulation computes the chip at the output's rate and skips the operators that are silent,
/// so a chip costs little while it plays and next to nothing while it rests. Chips on different
/// threads take turns, since the emulation shares its working buffers among them.
class FmChip {
 public:
  static constexpr int kVoices = 9;
  static constexpr int kVoicesBesideDrums = 6;

  enum class Drum { Bass, Snare, TomTom, Cymbal, HiHat };

  FmChip();
  ~FmChip();

  void StartNote(int voice, const cmf::Instrument& instrument, double pitch, int velocity);
  void BendNote(int voice, double pitch);
  void EndNote(int voice);

  void SetRhythmMode(bool on);
  bool rhythm_mode() const;
  void StrikeDrum(Drum drum, const cmf::Instrument& instrument, double pitch, int velocity);
  void ReleaseDrum(Drum drum);

  void SetDepth(bool deep_vibrato, bool deep_tremolo);
  /// Ends every note and drum, and sees to it that even an endless release dies away.
  void ReleaseAll();

  /// At its loudest the chip still leaves room for the speaker's tone.
  void AddTo(std::span<host::Sample> samples);

 private:
  void LoadVoice(int voice, const cmf::Instrument& instrument, int velocity);
  void LoadOperator(int slot, const cmf::Instrument& instrument, int half, int velocity);
  void SetPitch(int voice, double pitch);
  void SetBits(int address, int bits, bool on);
  void Write(int address, int value);

  std::unique_ptr<CWemuopl> opl_;
  /// The chip's registers cannot be read back.
  std::array<std::uint8_t, 256> registers_{};
  /// The output's slow mean, which lopsided waves raise and a sound card does not pass.
  float offset_ = 0;
};

}  // namespace sound
