/*
 * Turns a song's events into calls on the chip while it renders samples. `Start` reads the first
 * event; from then on `AddTo` renders up to the moment an event is due, performs it and reads the
 * next. `notes_` mirrors what each melodic voice plays, so that later events can find the voice to
 * end or bend. The status is both the report to the program and the sequencer's own sign that a
 * song is playing.
 */
#include "platform/sound/fm_sequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound {
namespace {

// Markers hold at most 127, so this value cannot be mistaken for one.
constexpr std::uint8_t kPlaying = 0xFF;
constexpr double kBendSemitones = 2;
constexpr double kBendCentre = 0x2000;
constexpr double kTuningSteps = 128;

/// The driver's own instruments, which repeat through the program numbers.
constexpr std::array<cmf::Instrument, 8> kOwnInstruments{{
    {{0x01, 0x01}, {0x56, 0x04}, {0xF2, 0xF2}, {0x54, 0x76}, {0, 0}, 0x06},  // piano
    {{0x07, 0x01}, {0x62, 0x04}, {0xF5, 0xF3}, {0xA4, 0xF4}, {0, 0}, 0x00},  // bell
    {{0x22, 0x21}, {0x0E, 0x0A}, {0xE0, 0xE0}, {0x09, 0x09}, {0, 0}, 0x01},  // organ
    {{0x03, 0x01}, {0x5C, 0x04}, {0xF4, 0xF3}, {0x85, 0xF6}, {0, 0}, 0x08},  // guitar
    {{0x21, 0x21}, {0x14, 0x02}, {0xF5, 0xF3}, {0x48, 0x48}, {0, 0}, 0x08},  // bass
    {{0x61, 0x61}, {0x1C, 0x08}, {0x71, 0x61}, {0x15, 0x16}, {0, 0}, 0x0C},  // strings
    {{0x21, 0x21}, {0x1D, 0x06}, {0x74, 0x92}, {0x17, 0x18}, {0, 0}, 0x0C},  // brass
    {{0x62, 0x61}, {0x2A, 0x06}, {0x85, 0x72}, {0x27, 0x17}, {0, 0}, 0x06},  // flute
}};

}  // namespace

void FmSequencer::Start(std::span<const std::uint8_t> music) {
  reader_ = EventReader(music);
  channels_ = {};
  SetRhythmMode(false);
  chip_.SetDepth(true, true);
  // `ReadNextEvent` adds to this count, so what an earlier song left has to go first.
  samples_to_next_ = 0;
  ReadNextEvent();
  SetStatus(kPlaying);
}

void FmSequencer::Stop() {
  chip_.ReleaseAll();
  // Without this, `LeastMissedVoice` would take the voices for busy in the next song. `AddTo` goes
  // on rendering the chip, so the releases are still heard.
  for (Note& note : notes_) note.held = false;
  SetStatus(0);
}

void FmSequencer::ReportTo(StatusByte* status_byte) {
  status_byte_ = status_byte;
  SetStatus(status_);
}

void FmSequencer::AddTo(std::span<host::Sample> samples) {
  while (playing() && !samples.empty()) {
    if (samples_to_next_ <= 0) {
      Perform(next_);
      ReadNextEvent();
    }
    // Rounding up overshoots by a fraction that stays in the count: 2.5 renders 3 samples and
    // leaves -0.5, which shortens the next wait. The minimum of 1 keeps overdue events one sample
    // apart.
    const std::size_t count = std::clamp<double>(std::ceil(samples_to_next_), 1, samples.size());
    chip_.AddTo(samples.first(count));
    samples = samples.subspan(count);
    samples_to_next_ -= count;
  }
  // With no song playing, this renders the rest of the buffer, including notes that are dying
  // away.
  chip_.AddTo(samples);
}

void FmSequencer::ReadNextEvent() {
  next_ = reader_.Next();
  const double tick_seconds = static_cast<double>(settings.clock_divisor) / kTimerHertz;
  samples_to_next_ += next_.delay * tick_seconds * host::kSampleRate;
}

void FmSequencer::Perform(const SongEvent& event) {
  Channel& channel = channels_[event.channel];
  switch (event.kind) {
    case cmf::kNoteOn:
      // Ending the key first keeps a repeated note from holding two voices. It also makes a
      // velocity of 0 a plain note off.
      NoteOff(event.channel, event.first);
      if (event.second > 0) NoteOn(event.channel, event.first, event.second);
      break;
    case cmf::kNoteOff: NoteOff(event.channel, event.first); break;
    case cmf::kController: Control(event.channel, event.first, event.second); break;
    case cmf::kProgramChange: channel.program = event.first; break;
    case cmf::kPitchBend:
      // The two data bytes form 14 bits, low part first. 0 and 64 give 0x2000, no bend; 0 and 96
      // give 12288 / 8192 - 1 = 0.5, one semitone up.
      channel.bend = ((event.second << 7 | event.first) / kBendCentre - 1) * kBendSemitones;
      Retune(event.channel);
      break;
    case cmf::kStop: Stop(); break;
    default: break;
  }
}

void FmSequencer::Control(int channel, int controller, int value) {
  switch (controller) {
    case cmf::kDepth: chip_.SetDepth(value & 1, value & 2); break;
    // `playing()` reads the same status, so a 0 here would also halt the song with its notes still
    // held.
    case cmf::kMarker:
      // A marker of 0 would tell the program that the song is over.
      if (value != 0) SetStatus(value);
      break;
    case cmf::kRhythmMode: SetRhythmMode(value != 0); break;
    case cmf::kTuneUp:
    case cmf::kTuneDown:
      // Both controllers set the one value, so the later replaces the earlier. Tuning down by 64
      // gives -0.5 semitones.
      channels_[channel].tuning = (controller == cmf::kTuneUp ? value : -value) / kTuningSteps;
      Retune(channel);
      break;
    case cmf::kAllNotesOff: NoteOff(channel, std::nullopt); break;
    default: break;
  }
}

void FmSequencer::NoteOn(int channel, int key, int velocity) {
  const std::size_t program = channels_[channel].program;
  // Programs beyond the loaded instruments fall back on the built-in eight: with none loaded,
  // program 10 uses number 2.
  const cmf::Instrument& instrument = program < settings.instruments.size()
                                          ? settings.instruments[program]
                                          : kOwnInstruments[program % kOwnInstruments.size()];
  if (const auto drum = DrumOf(channel)) {
    chip_.StrikeDrum(*drum, instrument, key, velocity);
    return;
  }
  const int voice = LeastMissedVoice();
  // The key is kept untransposed, because note offs name it that way. Transposition is fixed in
  // the pitch here, so changing it later leaves sounding notes alone.
  notes_[voice] = {.held = true,
                   .changed = ++changes_,
                   .channel = channel,
                   .key = key,
                   .pitch = static_cast<double>(key) + settings.transposition};
  chip_.StartNote(voice, instrument, PitchOf(notes_[voice]), velocity);
}

void FmSequencer::NoteOff(int channel, std::optional<int> key) {
  if (const auto drum = DrumOf(channel)) chip_.ReleaseDrum(*drum);
  // This runs for drum channels too: they may still hold melodic notes begun before rhythm mode
  // came on.
  for (int voice = 0; voice < FmChip::kVoices; ++voice) {
    Note& note = notes_[voice];
    if (!note.held || note.channel != channel || (key && note.key != *key)) continue;
    note.held = false;
    note.changed = ++changes_;
    chip_.EndNote(voice);
  }
}

void FmSequencer::Retune(int channel) {
  for (int voice = 0; voice < FmChip::kVoices; ++voice) {
    const Note& note = notes_[voice];
    if (note.held && note.channel == channel) chip_.BendNote(voice, PitchOf(note));
  }
}

void FmSequencer::SetRhythmMode(bool on) {
  chip_.SetRhythmMode(on);
  // These voices now belong to the drums. A note left here would let a later note off or bend
  // disturb a drum's voice.
  if (on) std::fill(notes_.begin() + FmChip::kVoicesBesideDrums, notes_.end(), Note{});
}

void FmSequencer::SetStatus(std::uint8_t status) {
  status_ = status;
  if (status_byte_ != nullptr) *status_byte_ = status;
}

std::optional<FmChip::Drum> FmSequencer::DrumOf(int channel) const {
  // Channels end at 15, so the difference runs from 0 to 4, one for each drum.
  if (!chip_.rhythm_mode() || channel < cmf::kFirstDrumChannel) return std::nullopt;
  return static_cast<FmChip::Drum>(channel - cmf::kFirstDrumChannel);
}

double FmSequencer::PitchOf(const Note& note) const {
  // Bend and tuning are added afresh to the stored pitch, so repeated retuning does not pile up.
  return note.pitch + channels_[note.channel].bend + channels_[note.channel].tuning;
}

/// The voice that has been free the longest, else the one with the oldest note.
int FmSequencer::LeastMissedVoice() const {
  const auto melodic =
      std::span(notes_).first(chip_.rhythm_mode() ? FmChip::kVoicesBesideDrums : FmChip::kVoices);
  // False sorts before true, so a free voice changed at 9 is chosen before a held one changed at
  // 2.
  const auto claim = [](const Note& note) { return std::pair(note.held, note.changed); };
  return std::ranges::min_element(melodic, {}, claim) - melodic.begin();
}

}  // namespace sound
