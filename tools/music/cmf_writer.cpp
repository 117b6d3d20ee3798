/*
 * Builds the bytes of a CMF song in the order in which they lie in the file: header, title,
 * instruments, events. WriteCmf first finds out whether a part plays drums, as this decides both
 * the voices that CheckVoices allows and the rhythm mode that EventsOf switches on. EventsOf turns
 * notes into events at absolute ticks and sorts them, and AppendEvents needs that order to write
 * the delays between them. HeaderOf works out where the later blocks begin before they exist, so
 * its sums must change along with whatever is appended after it.
 */
#include "tools/music/cmf_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/sound/cmf.h"
#include "platform/sound/fm_chip.h"

namespace music {
namespace {

namespace cmf = sound::cmf;

constexpr int kTicksPerStep = 12;
// The mark takes 4 bytes, eight words 16, the channels 16 and the last two words 4, which makes
// 40.
constexpr int kHeaderSize = 0x28;
constexpr int kVersion = 0x0101;

// The low four bits of a channel event's kind are free, and AppendEvents puts the channel there.
struct Event {
  int tick = 0;
  int kind = 0;
  int channel = 0;
  std::vector<int> data;
};

int ChannelOf(const Part& part) { return part.source.Number("channel", 1, cmf::kChannels) - 1; }

bool IsDrum(const Part& part) { return ChannelOf(part) >= cmf::kFirstDrumChannel; }

void ReadOperator(const Statement& source, cmf::Instrument& instrument) {
  const bool carrier = source.Word(0) == "carrier";
  if (!carrier && source.Word(0) != "modulator") source.line.Fail("this is no operator");
  const int half = carrier ? cmf::kCarrier : cmf::kModulator;
  const auto flag = [&](const char* name) { return source.Number(name, 0, 1, 0); };
  const auto nibble = [&](const char* name) { return source.Number(name, 0, 15); };
  // The chip has the two bits of the scaling the other way round.
  constexpr std::array kScalingBits{0x00, 0x80, 0x40, 0xC0};

  // With held=1, vibrato=1 and multiple=1 this is 0x40 + 0x20 + 1 = 0x61.
  instrument.character[half] =
      flag("tremolo") << 7 | flag("vibrato") << 6 | flag("held") << 5 | nibble("multiple");
  // A scaling of 1 with a level of 24 gives 0x80 + 0x18 = 0x98.
  instrument.level[half] =
      kScalingBits[source.Number("scaling", 0, 3, 0)] | source.Number("level", 0, 63);
  instrument.attack_decay[half] = nibble("attack") << 4 | nibble("decay");
  instrument.sustain_release[half] = nibble("sustain") << 4 | nibble("release");
  instrument.wave[half] = source.Number("wave", 0, 3, 0);
}

void AppendInstrument(Bytes& file, const Instrument& source) {
  // The zeroes matter for a drum with only a modulator, whose carrier bytes are not set by any
  // line.
  cmf::Instrument instrument{};
  instrument.feedback_connection =
      source.head.Number("feedback", 0, 7, 0) << 1 | source.head.Number("additive", 0, 1, 0);
  for (const Statement& line : source.body) ReadOperator(line, instrument);
  const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof instrument>>(instrument);
  file.insert(file.end(), bytes.begin(), bytes.end());
}

// Counts the notes that sound in each step, leaving out the drums, which have voices of their own.
// A note counts for its whole last step even if its gate ends it sooner. No note may run past the
// end of the score, since the steps index the vector.
void CheckVoices(const Score& score, int voices) {
  std::vector<int> sounding(score.steps);
  for (const Note& note : score.notes) {
    const Part& part = score.parts[note.part];
    if (IsDrum(part)) continue;
    for (int step = note.start; step < note.start + note.length; ++step) {
      if (++sounding[step] > voices) part.source.line.Fail(fmt::format("no voice at {}", step));
    }
  }
}

/// The notes are in order of time, so at any one tick the sort leaves ends before starts.
std::vector<Event> EventsOf(const Score& score, bool drums) {
  // Both stand at tick 0 ahead of the notes, and the stable sort keeps them there.
  std::vector<Event> events{{0, cmf::kController, 0, {cmf::kRhythmMode, drums}},
                            {0, cmf::kController, 0, {cmf::kDepth, 1}}};
  std::map<int, int> programs;
  for (const Note& note : score.notes) {
    const Part& part = score.parts[note.part];
    const int channel = ChannelOf(part);
    const int start = note.start * kTicksPerStep;
    // The gate shortens only the last step. With gate=50, a note of 2 steps from step 3 starts at
    // tick 36 and ends at 36 + 12 + 6 = 54. The lowest gate still leaves 1 tick, so a note ends
    // after it starts.
    const int last_step = kTicksPerStep * part.source.Number("gate", 10, 100, 100) / 100;
    const int end = start + (note.length - 1) * kTicksPerStep + last_step;
    // Rounding up keeps a very soft note from getting velocity 0, which would mean its end.
    const int velocity = std::ceil(note.loudness * cmf::kFullVelocity);
    // The test for the channel is needed because a missing entry would read as 0, which is also
    // the first instrument.
    if (!programs.contains(channel) || programs[channel] != part.instrument) {
      programs[channel] = part.instrument;
      events.push_back({start, cmf::kProgramChange, channel, {part.instrument}});
    }
    events.push_back({start, cmf::kNoteOn, channel, {note.pitch, velocity}});
    // An end written as a start with velocity 0 has the same status byte, which AppendEvents can
    // then leave out.
    events.push_back({end, cmf::kNoteOn, channel, {note.pitch, 0}});
  }
  std::ranges::stable_sort(events, {}, &Event::tick);
  // The end is at the full length of the score, so a rest after the last note is kept.
  events.push_back({score.steps * kTicksPerStep, cmf::kMeta, 0, {cmf::kEndOfTrack, 0}});
  return events;
}

void AppendEvents(Bytes& file, const std::vector<Event>& events) {
  int tick = 0;
  int running_status = 0;
  for (const Event& event : events) {
    const int delay = event.tick - std::exchange(tick, event.tick);
    // A delay is written seven bits at a time, highest first, with the top bit set on all bytes
    // but the last. 200 becomes 0x81 0x48, and leading zero groups are left out.
    for (int shift = 21; shift > 0; shift -= 7) {
      if (delay >> shift != 0) file.push_back(delay >> shift | 0x80);
    }
    file.push_back(delay & 0x7F);
    const int status = event.kind | event.channel;
    if (status != std::exchange(running_status, status)) file.push_back(status);
    file.insert(file.end(), event.data.begin(), event.data.end());
  }
}

void AppendWords(Bytes& file, std::initializer_list<int> words) {
  for (const int word : words) {
    file.push_back(word & 0xFF);
    file.push_back(word >> 8);
  }
}

/// The header, and the title after it.
Bytes HeaderOf(const Score& score) {
  constexpr int kTicksPerBeat = 4 * kTicksPerStep;
  constexpr int kNoText = 0;
  const int count = score.instruments.size();
  // The 1 is for the zero byte that ends the title.
  const int instruments_at = kHeaderSize + score.title.size() + 1;
  const int music_at = instruments_at + count * sizeof(cmf::Instrument);
  // 480 steps a minute make 480 * 12 / 60 = 96 ticks a second, from which the tempo below comes
  // out as 96 * 60 / 48 = 120 beats a minute.
  const int ticks_per_second = std::lround(score.steps_per_minute * kTicksPerStep / 60.0);
  Bytes channels_in_use(cmf::kChannels);
  for (const Part& part : score.parts) channels_in_use[ChannelOf(part)] = 1;

  Bytes file{'C', 'T', 'M', 'F'};
  AppendWords(file, {kVersion, instruments_at, music_at, kTicksPerBeat, ticks_per_second,
                     kHeaderSize, kNoText, kNoText});
  file.insert(file.end(), channels_in_use.begin(), channels_in_use.end());
  AppendWords(file, {count, ticks_per_second * 60 / kTicksPerBeat});
  file.insert(file.end(), score.title.begin(), score.title.end());
  file.push_back(0);
  return file;
}

}  // namespace

Bytes WriteCmf(const Score& score) {
  const bool drums = std::ranges::any_of(score.parts, IsDrum);
  CheckVoices(score, drums ? sound::FmChip::kVoicesBesideDrums : sound::FmChip::kVoices);
  Bytes file = HeaderOf(score);
  for (const Instrument& instrument : score.instruments) AppendInstrument(file, instrument);
  AppendEvents(file, EventsOf(score, drums));
  return file;
}

}  // namespace music
