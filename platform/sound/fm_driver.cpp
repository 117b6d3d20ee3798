/*
 * Passes the program's calls on to a sequencer that the mixer plays on the audio thread. Both
 * threads touch the sequencer's state, so each call that reaches it holds the mixer's lock
 * throughout.
 */
#include "platform/sound/fm_driver.h"

#include <algorithm>
#include <cstring>

#include "platform/sound/fm_sequencer.h"

namespace sound {

FmDriver::FmDriver(pc::Mixer& mixer)
    : mixer_(mixer),
      sequencer_(std::make_unique<FmSequencer>()),
      answers_(mixer.Join(*sequencer_)) {}

FmDriver::~FmDriver() {
  // Leaving comes before the members go, while the sequencer still exists.
  if (answers_) mixer_.Leave(*sequencer_);
}

void FmDriver::SetStatusByte(StatusByte* status) {
  const auto lock = mixer_.Lock();
  sequencer_->ReportTo(status);
}

void FmDriver::SetInstruments(int count, std::span<const std::uint8_t> block) {
  constexpr std::size_t kSize = sizeof(cmf::Instrument);
  const auto lock = mixer_.Lock();
  auto& instruments = sequencer_->settings.instruments;
  // The smaller of count and whole instruments wins: a count of 3 with 40 bytes gives 2.
  instruments.resize(
      std::min<std::size_t>(std::clamp(count, 0, cmf::kMostInstruments), block.size() / kSize));
  for (std::size_t i = 0; i < instruments.size(); ++i) {
    std::memcpy(&instruments[i], &block[i * kSize], kSize);
  }
}

void FmDriver::SetClockRate(int divisor) {
  const auto lock = mixer_.Lock();
  sequencer_->settings.clock_divisor = std::max(divisor, 1);
}

void FmDriver::TransposeMusic(int semitones) {
  const auto lock = mixer_.Lock();
  sequencer_->settings.transposition = semitones;
}

bool FmDriver::Play(std::span<const std::uint8_t> music) {
  const auto lock = mixer_.Lock();
  // Checked under the same lock as the start, so a song cannot begin in between.
  if (!answers_ || sequencer_->playing()) return false;
  sequencer_->Start(music);
  return true;
}

bool FmDriver::Stop() {
  const auto lock = mixer_.Lock();
  sequencer_->Stop();
  return answers_;
}

bool FmDriver::Reset() {
  const auto lock = mixer_.Lock();
  sequencer_->Stop();
  sequencer_->settings = {};
  return answers_;
}

}  // namespace sound
