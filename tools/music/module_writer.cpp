/*
 * Builds a module of four channels: title, sample headers, order table, patterns and sample data,
 * appended in just that order. WriteModule synthesises the samples before it lays out the rows,
 * because PlaceNote must know which of them loop and so need a fade. Each step of the score is one
 * row. RowsOf places all notes first and only then the tempo and the final break, which take
 * whatever effect columns the notes have left free.
 */
#include "tools/music/module_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/music/sample_synthesis.h"

namespace music {
namespace {

constexpr int kChannels = 4;
constexpr int kPatternRows = 64;
constexpr int kMostPatterns = 64;
constexpr int kOrders = 128;
constexpr std::size_t kSamples = 31;
constexpr int kFullVolume = 64;
/// The speed that a module starts with, at which its tempo counts four rows to a beat.
constexpr int kTicksPerRow = 6;
constexpr int kRowsPerBeat = 4;

/// A sample advances by a point in each period of this clock's ticks.
constexpr double kClockHertz = 3546895;
// Three octaves of twelve semitones. Half the period sounds an octave higher, as in 856, 428 and
// 214.
constexpr std::array kPeriods{856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                              428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                              214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
// An instrument's root is played with period 214, for which its sample is made at 3546895 / 214,
// or about 16574 points a second. Notes can lie from 24 semitones below the root to 11 above it.
constexpr int kRootNote = 24;

enum class Effect { None = 0x0, VolumeSlide = 0xA, Volume = 0xC, PatternBreak = 0xD, Tempo = 0xF };

struct Cell {
  /// From 1.
  int sample = 0;
  int period = 0;
  Effect effect = Effect::None;
  int argument = 0;
};

using Row = std::array<Cell, kChannels>;

int VolumeOf(const Note& note) { return std::lround(note.loudness * kFullVolume); }

/// Each sample has the volume of its first note, so that most notes need no effect.
int VolumeOf(int instrument, const Score& score) {
  // An instrument that no note uses gets volume 0.
  const auto first = std::ranges::find(
      score.notes, instrument, [&](const Note& n) { return score.parts[n.part].instrument; });
  return first == score.notes.end() ? 0 : VolumeOf(*first);
}

/// A later note on the channel takes the place of this one's fade.
void PlaceNote(std::vector<Row>& rows, const Note& note, const Score& score, bool looped) {
  const Part& part = score.parts[note.part];
  const tools::Line& line = part.source.line;
  const int channel = part.source.Number("channel", 1, kChannels) - 1;
  // A note 3 semitones above the root has key 27 and so period 180.
  const int key = note.pitch - score.instruments[part.instrument].head.Pitch("root") + kRootNote;
  if (key < 0 || key >= std::ssize(kPeriods))
    line.Fail(fmt::format("out of range at {}", note.start));
  Cell& cell = rows[note.start][channel];
  // Only a note sets the sample, so a cell that holds just a fade passes this test and is
  // overwritten. The notes must come in order of time, or a fade could wipe out a note placed
  // before it.
  if (cell.sample != 0) line.Fail(fmt::format("two notes on the channel at {}", note.start));

  cell = {.sample = part.instrument + 1, .period = kPeriods[key]};
  const int volume = VolumeOf(note);
  if (volume != VolumeOf(part.instrument, score)) {
    cell.effect = Effect::Volume;
    cell.argument = volume;
  }
  // A sample without a loop ends by itself, but a looped one would sound on. At volume 64 the
  // slide is 64 / 5 + 1 = 13, and five ticks of it take away 65, so the note is silent within one
  // row.
  if (const int end = note.start + note.length; looped && end < score.steps) {
    // A slide acts on every tick of its row but the first.
    rows[end][channel] = {.effect = Effect::VolumeSlide,
                          .argument = volume / (kTicksPerRow - 1) + 1};
  }
}

void PlaceEffect(Row& row, Effect effect, int argument) {
  // The tempo and the break act on the whole module, so any channel's cell can carry them.
  const auto cell = std::ranges::find(row, Effect::None, &Cell::effect);
  if (cell == row.end()) throw std::runtime_error("the first and last rows need a plain note");
  cell->effect = effect;
  cell->argument = argument;
}

std::vector<Row> RowsOf(const Score& score, const std::vector<Sample>& samples) {
  // Rounded up to whole patterns: 65 steps need two.
  const int patterns = (score.steps + kPatternRows - 1) / kPatternRows;
  const int tempo = score.steps_per_minute / kRowsPerBeat;
  // A module reads a tempo argument below 32 as a speed instead, and the argument has a single
  // byte.
  if (patterns > kMostPatterns || tempo < 32 || tempo > 255 || samples.size() > kSamples) {
    throw std::runtime_error("the length, the tempo or the instruments do not fit a module");
  }
  std::vector<Row> rows(patterns * kPatternRows);
  for (const Note& note : score.notes) {
    PlaceNote(rows, note, score, samples[score.parts[note.part].instrument].loop_length > 0);
  }
  PlaceEffect(rows.front(), Effect::Tempo, tempo);
  // The break leaves the pattern after the last step. Without it the empty rows that fill up the
  // pattern would be played too.
  PlaceEffect(rows[score.steps - 1], Effect::PatternBreak, 0);
  return rows;
}

void AppendText(Bytes& file, std::string text, std::size_t width) {
  // Cuts a text that is too long, and fills a short one with zero bytes, as the fields have fixed
  // widths.
  text.resize(width);
  file.insert(file.end(), text.begin(), text.end());
}

void AppendBigEndian(Bytes& file, int word) {
  file.push_back(word >> 8);
  file.push_back(word & 0xFF);
}

/// Lengths are counted in pairs of points.
void AppendSampleHeader(Bytes& file, const std::string& name, const Sample& sample, int volume) {
  const int pairs = sample.points.size() / 2;
  const int loop_pairs = sample.loop_length / 2;
  constexpr int kFineTune = 0;
  AppendText(file, name, 22);
  AppendBigEndian(file, pairs);
  file.push_back(kFineTune);
  file.push_back(volume);
  // The loop is the end of the sample, so it starts that many pairs before it. A loop length of
  // one pair stands for no loop.
  AppendBigEndian(file, loop_pairs > 0 ? pairs - loop_pairs : 0);
  AppendBigEndian(file, std::max(loop_pairs, 1));
}

void AppendPatterns(Bytes& file, const std::vector<Row>& rows) {
  constexpr int kNoRestartPosition = 127;
  const int patterns = rows.size() / kPatternRows;
  file.push_back(patterns);
  file.push_back(kNoRestartPosition);
  // The patterns are played once each in order, but the table has its full size whatever their
  // number.
  for (int order = 0; order < kOrders; ++order) file.push_back(order < patterns ? order : 0);
  AppendText(file, "M.K.", 4);
  for (const Row& row : rows) {
    for (const Cell& cell : row) {
      // The sample number is split over two bytes: sample 18 with period 214 gives the word
      // 0x10D6, and the 2 goes into the upper half of the next byte.
      AppendBigEndian(file, (cell.sample & 0x10) << 8 | cell.period);
      file.push_back((cell.sample & 0x0F) << 4 | static_cast<int>(cell.effect));
      file.push_back(cell.argument);
    }
  }
}

}  // namespace

Bytes WriteModule(const Score& score) {
  Bytes file;
  AppendText(file, score.title, 20);
  std::vector<Sample> samples;
  for (const Instrument& instrument : score.instruments) {
    // The number of samples so far is the index of this instrument, so this must come before the
    // push.
    const int volume = VolumeOf(samples.size(), score);
    samples.push_back(Synthesise(instrument, kClockHertz / kPeriods[kRootNote]));
    AppendSampleHeader(file, instrument.head.Word(1), samples.back(), volume);
  }
  // The format has a place for each of 31 headers, used or not, and what follows is found by its
  // fixed position.
  for (std::size_t i = samples.size(); i < kSamples; ++i) AppendSampleHeader(file, "", {}, 0);
  AppendPatterns(file, RowsOf(score, samples));
  // The data must follow in the order of the headers, as only the lengths there tell where each
  // sample begins.
  for (const Sample& sample : samples) {
    file.insert(file.end(), sample.points.begin(), sample.points.end());
  }
  return file;
}

}  // namespace music
