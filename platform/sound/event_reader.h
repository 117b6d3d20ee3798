// The events of a CMF music block, one after the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sound {

struct SongEvent {
  /// Ticks since the event before.
  int delay = 0;
  /// A `cmf::Status` without its channel. Every end of a song is given as `cmf::kStop`.
  int kind = 0;
  int channel = 0;
  /// The data bytes, 0 to 127.
  int first = 0;
  int second = 0;
};

/// It only ever moves forwards, so every song ends: at its end mark, at its last whole event, or
/// where it stops making sense.
class EventReader {
 public:
  EventReader() = default;
  explicit EventReader(std::span<const std::uint8_t> music) : music_(music.begin(), music.end()) {}

  SongEvent Next();

 private:
  /// Each is false where the song ends.
  bool ReadChannelEvent(SongEvent& event);
  bool SkipSystemEvent(int status);

  /// Reading past the end gives zeros, and leaves `position_` past it.
  int Byte();
  int Quantity();

  std::vector<std::uint8_t> music_;
  std::size_t position_ = 0;
  std::optional<int> running_status_;
};

}  // namespace sound
