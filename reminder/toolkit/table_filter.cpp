// A table's query by example.
#include "reminder/toolkit/table_filter.h"

#include "platform/runtime/scoped_value.h"

namespace toolkit {
namespace {

using runtime::CtrlKey;

/// Each turn is a new frame for the host to draw, which costs far more than a read.
constexpr std::size_t kReadsPerTurn = 16'000;
// `TurnSign` takes its phase from the length of this string and uses it for the right-hand one
// too, so both must have the same number of signs.
constexpr std::string_view kLeftSigns = "\xB3/\xC4\\";
constexpr std::string_view kRightSigns = "\xB3/-\\";

WindowLayout QbeScanScreen() {
  return {.at = Position{12, 34},
          .rows = 1,
          .columns = 14,
          .colours = Colours{Colour::Yellow, Colour::Red},
          .labels = {{{1, 4}, "Scanning"}}};
}

}  // namespace

TableFilter::TableFilter(Toolkit& kit, const Table& table) : kit_(kit), query_(table.query) {
  // The conditions live in the kit, where those of an earlier table may still stand. A table
  // without a query leaves them alone.
  if (query_) kit.zuv.qbetable.clear();
}

bool TableFilter::TreatKey(Key key) {
  if (!query_) return false;
  Conditions& conditions = kit_.zuv.qbetable;
  switch (Code(key)) {
    case Code(CtrlKey('Q')):
      // With nothing to filter by, switching on would have no effect, so the form opens instead.
      // Once there are conditions, the key just toggles and keeps them.
      if (!on_ && conditions.empty()) return EnterConditions(QueryMode::Stored);
      on_ = !on_;
      return true;
    case Code(CtrlKey('W')):
      conditions.clear();
      on_ = false;
      return true;
    case Code(CtrlKey('U')): return EnterConditions(QueryMode::Record);
    case Code(CtrlKey('S')): return EnterConditions(QueryMode::Stored);
    default: return false;
  }
}

bool TableFilter::EnterConditions(QueryMode mode) {
  const runtime::ScopedValue action(kit_.zuv.action, Action::QueryEntry);
  // Giving up the form leaves the switch as it was, and the false answer spares a new reading of
  // the page.
  if (!query_->form(mode)) return false;
  on_ = true;
  return true;
}

bool TableFilter::Passes() {
  if (!query_) return true;
  // The count starts at 0, so the sign opens with the first record of a fill and turns at each
  // 16,000th read after it, even while the filter is off.
  if (reads_++ % kReadsPerTurn == 0) TurnSign();
  return !on_ || query_->passes();
}

void TableFilter::Rest() {
  sign_.reset();
  reads_ = 0;
}

void TableFilter::TurnSign() {
  if (!sign_) sign_.emplace(kit_, QbeScanScreen());
  // `Passes` has already counted the current read: 1 gives phase 0, 16,001 gives phase 1, and
  // 64,001 comes round to 0.
  const std::size_t phase = reads_ / kReadsPerTurn % kLeftSigns.size();
  kit_.screen.Show(sign_->At({1, 2}), kLeftSigns.substr(phase, 1));
  kit_.screen.Show(sign_->At({1, 13}), kRightSigns.substr(phase, 1));
  kit_.machine.Poll();
}

}  // namespace toolkit
