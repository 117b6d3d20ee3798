// The event record, its kinds, and the file that holds the events.
#include "reminder/event.h"

#include <fmt/core.h>

namespace reminder {
namespace {

using runtime::KeyPart;

// Ties the event record to its bytes in the file and to its kind. The key parts count bytes in the
// record that `Transfer` lays down, so a field added, moved or resized shifts those after it:
// `kShow` at 281 follows 50 + 8 + 8 + 8 + 180 + 8 + 8 + 9 + 2 bytes.
constexpr KeyPart kText = KeyPart::String(0, 50);
constexpr KeyPart kDate = KeyPart::Real(50);
constexpr KeyPart kFrequency = KeyPart::String(66, 8);
constexpr KeyPart kShow = KeyPart::String(281, 1);
constexpr KeyPart kTime = KeyPart::Long(304);

runtime::FileDeclaration Declaration(const pc::Environment& environment) {
  // The keys stand in the order of the numbers from `EVENT_KEY` to `K_DATE`.
  return {
      .name = "EVENT.dat",
      .keys = {{kText}, {kShow, kDate, kTime, kText}, {kFrequency, kText}, {kDate, kTime, kText}},
      .owner = runtime::Owner(environment, "TOCSINKP_OWNER")};
}

}  // namespace

std::optional<Kind> Event::kind() const {
  const auto* const found = std::ranges::find(kKindLiterals, runtime::Clip(FREQUENCY));
  if (found == kKindLiterals.end()) return std::nullopt;
  return static_cast<Kind>(found - kKindLiterals.begin());
}

std::string MonthAndDay(const Event& event) {
  const runtime::DayNumber date =
      runtime::DATE(event.MONTH, event.DAY, runtime::YEAR(event.EVENTDATE));
  // For 31 April `DATE` gives 1 May, whose day 1 differs from 31, so the date's own month and day
  // are shown.
  if (date != 0 && runtime::DAY(date) != event.DAY) {
    return fmt::format("{}/{}", runtime::MONTH(date), runtime::DAY(date));
  }
  return fmt::format("{}/{}", event.MONTH, event.DAY);
}

void Event::Transfer(runtime::RecordCodec& codec) {
  codec.String(EVENT);
  codec.Real(EVENTDATE);
  codec.Real(ORIGINDATE);
  codec.String(FREQUENCY);
  codec.String(NOTES1);
  codec.String(NOTES2);
  codec.String(NOTES3);
  codec.Real(MONTH);
  codec.Real(DAY);
  codec.String(DAYOFWEEK);
  codec.Short(DAYNO);
  codec.String(SHOW);
  codec.Real(W);
  codec.Real(INCREMENT);
  codec.String(NAG);
  codec.Long(NAGDATE);
  codec.Byte(NAGFLAG);
  codec.Long(TIME);
}

EventFile::EventFile(const pc::Files& files, const pc::Environment& environment, Event& eve)
    : RecordFile(files, Declaration(environment), eve) {}

}  // namespace reminder
