// The resident FM driver, which plays CMF songs in the background.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/pc/mixer.h"

namespace sound {

class FmSequencer;

/// Not 0 while a song plays. The audio thread clears it when the song ends.
using StatusByte = std::atomic<std::uint8_t>;

/// Ticks a second of the timer that `FmDriver::SetClockRate` divides.
inline constexpr int kTimerHertz = 1193180;

/// To make one is to install it. Reading a song's header is the caller's job: the driver gets the
/// blocks, copies them, and is safe whatever they hold.
class FmDriver {
 public:
  explicit FmDriver(pc::Mixer& mixer);
  ~FmDriver();

  /// False where there is no audio device; `Play`, `Stop` and `Reset` then fail.
  bool Answers() const { return answers_; }

  /// The byte must live until it is withdrawn with null, or as long as the driver.
  void SetStatusByte(StatusByte* status);
  /// `block` begins with `count` instruments of 16 bytes. The driver's own stand in for any that
  /// the block is too short to hold, and for all of them if `count` is 0.
  void SetInstruments(int count, std::span<const std::uint8_t> block);
  /// A song's tick lasts `divisor` ticks of the timer.
  void SetClockRate(int divisor);
  /// Shifts the melodic notes that begin from now on.
  void TransposeMusic(int semitones);

  /// Plays a music block once, up to its end mark or its last byte. Fails while a song plays.
  bool Play(std::span<const std::uint8_t> music);
  /// Ends the song, if one plays, and lets its notes die away.
  bool Stop();
  /// Stops, and goes back to the driver's own instruments and clock rate, untransposed.
  bool Reset();

 private:
  pc::Mixer& mixer_;
  std::unique_ptr<FmSequencer> sequencer_;
  bool answers_;
};

}  // namespace sound
