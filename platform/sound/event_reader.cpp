/*
 * Decodes a block of delta-timed MIDI events, one for each call of `Next`. Channel events come
 * back with their data, system events are skipped but still carry their delay, and whatever cannot
 * be read on becomes a stop. The read position and the running status last from call to call.
 */
#include "platform/sound/event_reader.h"

#include "platform/sound/cmf.h"

namespace sound {
namespace {

constexpr int kTopBit = 0x80;
constexpr int kDataBits = 0x7F;
constexpr int kChannelBits = 0x0F;
constexpr int kLongestQuantity = 4;

}  // namespace

SongEvent EventReader::Next() {
  SongEvent event{.delay = Quantity()};
  const int lead = Byte();
  bool goes_on = false;
  if (lead >= cmf::kSystemExclusive) {
    event.kind = lead;
    goes_on = SkipSystemEvent(lead);
  } else {
    // Without the top bit the byte is already the first data byte, and the last channel status
    // holds again.
    if (lead & kTopBit) {
      running_status_ = lead;
      event.first = Byte() & kDataBits;
    } else {
      event.first = lead;
    }
    goes_on = ReadChannelEvent(event);
  }
  // A position equal to the size is fine: the last event was whole. Only a read or skip beyond it
  // turns the event into a stop.
  if (!goes_on || position_ > music_.size()) event.kind = cmf::kStop;
  return event;
}

bool EventReader::ReadChannelEvent(SongEvent& event) {
  if (!running_status_) return false;
  event.kind = *running_status_ & ~kChannelBits;
  event.channel = *running_status_ & kChannelBits;
  if (event.kind != cmf::kProgramChange && event.kind != cmf::kChannelPressure) {
    event.second = Byte() & kDataBits;
  }
  return true;
}

bool EventReader::SkipSystemEvent(int status) {
  // For a meta event this also consumes the kind, which stands before the length.
  if (status == cmf::kStop || (status == cmf::kMeta && Byte() == cmf::kEndOfTrack)) return false;
  int length = 0;
  switch (status) {
    case cmf::kMeta:
    case cmf::kSystemExclusive:
    case cmf::kSystemEscape: length = Quantity(); break;
    case cmf::kSongPosition: length = 2; break;
    case cmf::kTimeCode:
    case cmf::kSongSelect: length = 1; break;
    default: break;
  }
  position_ += length;
  return true;
}

int EventReader::Byte() {
  const std::size_t at = position_++;
  return at < music_.size() ? music_[at] : 0;
}

int EventReader::Quantity() {
  int value = 0;
  // Bytes 0x81 0x48 give 1 << 7 | 72 = 200. Four bytes make at most 28 bits, so the value stays
  // positive.
  for (int count = 0; count < kLongestQuantity; ++count) {
    const int byte = Byte();
    value = value << 7 | (byte & kDataBits);
    if (!(byte & kTopBit)) break;
  }
  return value;
}

}  // namespace sound
