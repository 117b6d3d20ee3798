#include "platform/sound/fm_chip.h"

#include <adplug/wemuopl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace sound {
namespace {

/// The first register of each row; an operator's slot or a voice's number is added to it.
enum Register {
  kTest = 0x01,
  kCharacter = 0x20,
  kLevel = 0x40,
  kAttackDecay = 0x60,
  kSustainRelease = 0x80,
  kFrequency = 0xA0,
  kKeyAndBlock = 0xB0,
  kRhythm = 0xBD,
  kFeedbackConnection = 0xC0,
  kWave = 0xE0,
};

constexpr int kWavesEnabled = 0x20;
constexpr int kWaveBits = 0x03;
constexpr int kKeyOn = 0x20;
constexpr int kAdditive = 0x01;
constexpr int kAttenuationBits = 0x3F;
constexpr int kReleaseBits = 0x0F;
constexpr int kDeepTremolo = 0x80;
constexpr int kDeepVibrato = 0x40;
constexpr int kRhythmOn = 0x20;
constexpr int kAllDrumKeys = 0x1F;

constexpr double kChipHertz = 49716;
constexpr double kDecibelsPerStep = 0.75;
/// The release rate that reaches silence in about a second.
constexpr int kSlowestLastRelease = 6;
constexpr float kLoudest = 0.85F;
/// Lets everything above 8 Hz pass.
constexpr float kOffsetFollowing = 0.001F;

constexpr int SlotOf(int voice, int half) { return voice / 3 * 8 + voice % 3 + half * 3; }

/// The bass drum is a whole voice; each of the others is half of one.
struct DrumPlace {
  int voice;
  int half;
  int key;
};

const DrumPlace& PlaceOf(FmChip::Drum drum) {
  static constexpr std::array<DrumPlace, 5> kPlaces{{{6, cmf::kCarrier, 0x10},
                                                     {7, cmf::kCarrier, 0x08},
                                                     {8, cmf::kModulator, 0x04},
                                                     {8, cmf::kCarrier, 0x02},
                                                     {7, cmf::kModulator, 0x01}}};
  return kPlaces[static_cast<int>(drum)];
}

/// A level register with its amplitude scaled by the velocity.
int Softened(int level, int velocity) {
  const double decibels = 20 * std::log10(double{cmf::kFullVelocity} / std::max(velocity, 1));
  const int attenuation = (level & kAttenuationBits) + std::lround(decibels / kDecibelsPerStep);
  return (level & ~kAttenuationBits) | std::min(attenuation, kAttenuationBits);
}

/// The emulation keeps working buffers that every chip of the process shares.
std::mutex emulation;

}  // namespace

FmChip::FmChip() {
  const std::lock_guard lock(emulation);
  opl_ = std::make_unique<CWemuopl>(host::kSampleRate, true, false);
  Write(kTest, kWavesEnabled);
}

FmChip::~FmChip() = default;

void FmChip::StartNote(int voice, const cmf::Instrument& instrument, double pitch, int velocity) {
  EndNote(voice);
  LoadVoice(voice, instrument, velocity);
  SetPitch(voice, pitch);
  SetBits(kKeyAndBlock + voice, kKeyOn, true);
}

void FmChip::BendNote(int voice, double pitch) { SetPitch(voice, pitch); }

void FmChip::EndNote(int voice) { SetBits(kKeyAndBlock + voice, kKeyOn, false); }

void FmChip::SetRhythmMode(bool on) {
  if (on == rhythm_mode()) return;
  SetBits(kRhythm, kAllDrumKeys, false);
  for (int voice = kVoicesBesideDrums; voice < kVoices; ++voice) {
    EndNote(voice);
    // The cymbal and the hi-hat take their sound from two voices, so none may be without a pitch.
    constexpr double kMiddleC = 60;
    if (on) SetPitch(voice, kMiddleC);
    // What still rings would go on as the other kind of sound.
    for (const int half : {cmf::kModulator, cmf::kCarrier}) {
      SetBits(kSustainRelease + SlotOf(voice, half), kReleaseBits, true);
    }
  }
  SetBits(kRhythm, kRhythmOn, on);
}

bool FmChip::rhythm_mode() const { return registers_[kRhythm] & kRhythmOn; }

void FmChip::StrikeDrum(Drum drum, const cmf::Instrument& instrument, double pitch, int velocity) {
  const DrumPlace& place = PlaceOf(drum);
  ReleaseDrum(drum);
  if (drum == Drum::Bass) {
    LoadVoice(place.voice, instrument, velocity);
  } else {
    LoadOperator(SlotOf(place.voice, place.half), instrument, cmf::kModulator, velocity);
  }
  SetPitch(place.voice, pitch);
  SetBits(kRhythm, place.key, true);
}

void FmChip::ReleaseDrum(Drum drum) { SetBits(kRhythm, PlaceOf(drum).key, false); }

void FmChip::SetDepth(bool deep_vibrato, bool deep_tremolo) {
  SetBits(kRhythm, kDeepVibrato, deep_vibrato);
  SetBits(kRhythm, kDeepTremolo, deep_tremolo);
}

void FmChip::ReleaseAll() {
  SetBits(kRhythm, kAllDrumKeys, false);
  for (int voice = 0; voice < kVoices; ++voice) {
    EndNote(voice);
    for (const int half : {cmf::kModulator, cmf::kCarrier}) {
      const int address = kSustainRelease + SlotOf(voice, half);
      const int value = registers_[address];
      Write(address, std::max(value, (value & ~kReleaseBits) | kSlowestLastRelease));
    }
  }
}

void FmChip::AddTo(std::span<host::Sample> samples) {
  // The emulation is cheapest when it is asked for many samples at once.
  std::array<short, 256> rendered{};
  while (!samples.empty()) {
    const auto part = samples.first(std::min(samples.size(), rendered.size()));
    samples = samples.subspan(part.size());
    {
      const std::lock_guard lock(emulation);
      opl_->update(rendered.data(), static_cast<int>(part.size()));
    }
    for (std::size_t i = 0; i < part.size(); ++i) {
      const float raw = rendered[i] * (kLoudest / 32768);
      offset_ += (raw - offset_) * kOffsetFollowing;
      // In silence the mean would sink into numbers so small that they are slow to reckon with.
      if (std::abs(offset_) < 1e-12F) offset_ = 0;
      const float value = std::clamp(raw - offset_, -kLoudest, kLoudest);
      part[i].left += value;
      part[i].right += value;
    }
  }
}

void FmChip::LoadVoice(int voice, const cmf::Instrument& instrument, int velocity) {
  // A modulator's level is tone colour, unless it is heard beside the carrier.
  const bool both_heard = instrument.feedback_connection & kAdditive;
  LoadOperator(SlotOf(voice, cmf::kModulator), instrument, cmf::kModulator,
               both_heard ? velocity : cmf::kFullVelocity);
  LoadOperator(SlotOf(voice, cmf::kCarrier), instrument, cmf::kCarrier, velocity);
  Write(kFeedbackConnection + voice, instrument.feedback_connection);
}

void FmChip::LoadOperator(int slot, const cmf::Instrument& instrument, int half, int velocity) {
  Write(kCharacter + slot, instrument.character[half]);
  Write(kLevel + slot, Softened(instrument.level[half], velocity));
  Write(kAttackDecay + slot, instrument.attack_decay[half]);
  Write(kSustainRelease + slot, instrument.sustain_release[half]);
  Write(kWave + slot, instrument.wave[half] & kWaveBits);
}

void FmChip::SetPitch(int voice, double pitch) {
  constexpr double kLargestNumber = 1023;
  constexpr int kHighestBlock = 7;
  const double hertz = 440 * std::exp2((pitch - 69) / 12);
  // The lowest block that can hold the pitch tunes it most finely.
  double exact = hertz * (1 << 20) / kChipHertz;
  int block = 0;
  for (; exact > kLargestNumber && block < kHighestBlock; ++block) exact /= 2;
  const int number = std::lround(std::min(exact, kLargestNumber));
  const int key = registers_[kKeyAndBlock + voice] & kKeyOn;
  Write(kFrequency + voice, number & 0xFF);
  Write(kKeyAndBlock + voice, key | block << 2 | number >> 8);
}

void FmChip::SetBits(int address, int bits, bool on) {
  Write(address, on ? registers_[address] | bits : registers_[address] & ~bits);
}

void FmChip::Write(int address, int value) {
  if (registers_[address] == value) return;
  registers_[address] = value;
  opl_->write(address, value);
}

}  // namespace sound
