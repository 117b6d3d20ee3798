// What a CMF song is made of: FM instruments, and MIDI events with a few controllers of its own.
#pragma once

#include <array>
#include <cstdint>

namespace sound::cmf {

/// The chip's registers for one voice, each for the modulator and then for the carrier.
struct Instrument {
  using Pair = std::array<std::uint8_t, 2>;

  Pair character;
  Pair level;
  Pair attack_decay;
  Pair sustain_release;
  Pair wave;
  std::uint8_t feedback_connection;
  std::array<std::uint8_t, 5> unused;
};
static_assert(sizeof(Instrument) == 16);

inline constexpr int kModulator = 0;
inline constexpr int kCarrier = 1;

inline constexpr int kMostInstruments = 128;
inline constexpr int kChannels = 16;
/// In rhythm mode this channel and the four after it are the bass drum, the snare drum, the
/// tom-tom, the cymbal and the hi-hat.
inline constexpr int kFirstDrumChannel = 11;
inline constexpr int kFullVelocity = 127;

/// An event's first byte. Below `kSystemExclusive` its low four bits are the channel.
enum Status : std::uint8_t {
  kNoteOff = 0x80,
  kNoteOn = 0x90,
  kController = 0xB0,
  kProgramChange = 0xC0,
  kChannelPressure = 0xD0,
  kPitchBend = 0xE0,
  kSystemExclusive = 0xF0,
  kTimeCode = 0xF1,
  kSongPosition = 0xF2,
  kSongSelect = 0xF3,
  kSystemEscape = 0xF7,
  kStop = 0xFC,
  kMeta = 0xFF,
};

/// The kind of meta event that ends a song.
inline constexpr std::uint8_t kEndOfTrack = 0x2F;

enum Controller : std::uint8_t {
  /// Bit 0 deepens the vibrato and bit 1 the tremolo, on all channels.
  kDepth = 0x63,
  /// Its value goes to the status byte.
  kMarker = 0x66,
  kRhythmMode = 0x67,
  /// These two tune a channel, in 128ths of a semitone.
  kTuneUp = 0x68,
  kTuneDown = 0x69,
  kAllNotesOff = 0x7B,
};

}  // namespace sound::cmf
