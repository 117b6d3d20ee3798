/*
 * Ranks scores and carries the tables to and from their file. `DecodeEntry` finds its fields by
 * computed offsets, while `Encode` gets the same layout from the order in which it appends, so the
 * two must change together. Each save writes all the tables.
 */
#include "puzzle/score_tables.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "puzzle/file_names.h"

namespace puzzle {
namespace {

constexpr std::size_t kNameBytes = 1 + kMaxNameLength;
constexpr std::size_t kWordBytes = 2;
// With 8 bytes a name, the levels start at 800 and the scores at 1000, and the table ends at 1200.
constexpr std::size_t kLevelsAt = kPlaces * kNameBytes;
constexpr std::size_t kScoresAt = kLevelsAt + kPlaces * kWordBytes;
constexpr std::size_t kTableBytes = kScoresAt + kPlaces * kWordBytes;

ScoreEntry DecodeEntry(std::span<const std::uint8_t> table, std::size_t index) {
  const auto word = [&](std::size_t column) {
    const std::size_t at = column + index * kWordBytes;
    // The cast brings back the sign: bytes FF FF give 65535, which becomes -1.
    return static_cast<std::int16_t>(table[at] | table[at + 1] << 8);
  };
  const auto slot = table.subspan(index * kNameBytes, kNameBytes);
  // A length byte above 7 would reach into the next slot, so it is cut to 7.
  const auto name = slot.subspan(1, std::min<std::size_t>(slot[0], kMaxNameLength));
  return {{name.begin(), name.end()}, word(kLevelsAt), word(kScoresAt)};
}

void Encode(const ScoreTable& table, pc::Bytes& bytes) {
  for (const ScoreEntry& entry : table.entries) {
    std::string name = entry.name.substr(0, kMaxNameLength);
    bytes.push_back(name.size());
    // Pads with zero bytes to keep the slots equally wide; the length byte is already written.
    name.resize(kMaxNameLength);
    bytes.insert(bytes.end(), name.begin(), name.end());
  }
  for (const auto column : {&ScoreEntry::level, &ScoreEntry::score}) {
    for (const ScoreEntry& entry : table.entries) {
      bytes.push_back(entry.*column & 0xFF);
      bytes.push_back((entry.*column >> 8) & 0xFF);
    }
  }
}

}  // namespace

std::optional<int> ScoreTable::PlaceFor(int score) const {
  for (int place = 1; place <= kPlaces; ++place) {
    // Relies on the falling order. Among 50, 30, 30, 10 a score of 30 gets place 4, and in a reset
    // table a score of 0 gets none.
    if (At(place).score < score) return place;
  }
  return std::nullopt;
}

void ScoreTable::Insert(int place, ScoreEntry entry) {
  // Leaves the slot at `place` free for the new entry; `place` must be from 1 to 100.
  std::shift_right(entries.begin() + place - 1, entries.end(), 1);
  entries[place - 1] = std::move(entry);
}

ScoreTables ReadScoreTables(const pc::Files& files) {
  const pc::Bytes bytes = files.Read(kScoreFile, kLargestScores);
  ScoreTables tables;
  if (bytes.size() < tables.size() * kTableBytes) {
    throw pc::FileError(kScoreFile, "the file is too short");
  }
  std::span<const std::uint8_t> rest = bytes;
  for (ScoreTable& table : tables) {
    for (std::size_t i = 0; i < kPlaces; ++i) table.entries[i] = DecodeEntry(rest, i);
    rest = rest.subspan(kTableBytes);
  }
  return tables;
}

void WriteScoreTables(const pc::Files& files, const ScoreTables& tables) {
  pc::Bytes bytes;
  for (const ScoreTable& table : tables) Encode(table, bytes);
  files.Replace(kScoreFile, bytes);
}

void ResetScoreTables(const pc::Files& files) { WriteScoreTables(files, {}); }

}  // namespace puzzle
