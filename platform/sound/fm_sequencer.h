// The part of the FM driver that runs on the audio thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/host.h"
#include "platform/sound/cmf.h"
#include "platform/sound/event_reader.h"
#include "platform/sound/fm_chip.h"
#include "platform/sound/fm_driver.h"

namespace sound {

/// Performs a song's events on the chip, and shares its voices among the sixteen channels.
///
/// It performs at most one event for each sample, so no song can hold up the audio thread. Events
/// that are due together follow each other faster than anyone hears, and the song loses no time.
class FmSequencer : public host::Voice {
 public:
  /// What the program sets, as it is after a reset.
  struct Settings {
    std::vector<cmf::Instrument> instruments;
    int clock_divisor = kTimerHertz / 96;
    int transposition = 0;
  };

  void Start(std::span<const std::uint8_t> music);
  void Stop();
  bool playing() const { return status_ != 0; }
  void ReportTo(StatusByte* status_byte);

  void AddTo(std::span<host::Sample> samples) override;

  Settings settings;

 private:
  /// Both pitch changes are in semitones.
  struct Channel {
    int program = 0;
    double bend = 0;
    double tuning = 0;
  };

  /// What one of the chip's voices plays, or played last.
  struct Note {
    bool held = false;
    /// Counts up with each start and end of a note.
    std::uint64_t changed = 0;
    int channel = 0;
    int key = 0;
    double pitch = 0;
  };

  void ReadNextEvent();
  void Perform(const SongEvent& event);
  void Control(int channel, int controller, int value);
  void NoteOn(int channel, int key, int velocity);
  /// Ends that key's notes, or all the channel's.
  void NoteOff(int channel, std::optional<int> key);
  void Retune(int channel);
  void SetRhythmMode(bool on);
  void SetStatus(std::uint8_t status);

  std::optional<FmChip::Drum> DrumOf(int channel) const;
  double PitchOf(const Note& note) const;
  int LeastMissedVoice() const;

  FmChip chip_;
  EventReader reader_;
  SongEvent next_;
  double samples_to_next_ = 0;
  std::array<Channel, cmf::kChannels> channels_;
  std::array<Note, FmChip::kVoices> notes_;
  std::uint64_t changes_ = 0;
  std::uint8_t status_ = 0;
  StatusByte* status_byte_ = nullptr;
};

}  // namespace sound
