// The three reports.
#include "reminder/reports.h"

#include <utility>

#include "reminder/search_forms.h"
#include "reminder/setshow.h"
#include "reminder/toolkit/report_template.h"

namespace reminder {
namespace {

using runtime::Band;
using runtime::Left;
using toolkit::ReportDefinition;

// Defines three reports over the event file that share their event heading and detail lines and
// differ in key and range. Each first marks the due events, and then the toolkit prints along the
// chosen key, up to the end of the range if one is set. One report goes by the due mark, the other
// two by date, and the last asks for its limits before it starts.
constexpr int kRuleLength = 79;

Band FrequencyHeader(const Event& eve) {
  Band band(2);
  band.Put(1, 22, "Frequency:").Put(1, 37, eve.FREQUENCY);
  band.Put(2, 1, std::string(kRuleLength, '='));
  return band;
}

Band EventHeader() { return Band(1).Put(1, 1, "EVENT").Put(1, 61, "Origin").Put(1, 71, "Day"); }

Band Detail(const Event& eve) {
  // Here DAY holds the number of a week, so DAY 3 prints as "Week: 3" and the date column stays
  // empty.
  const bool by_week = eve.kind() == Kind::SubWeekly;
  const std::string date_text = by_week ? "" : MonthAndDay(eve);
  const std::string week_text = by_week ? "Week: " + std::to_string(eve.DAY) : "";
  Band band(5);
  band.Put(1, 1, eve.EVENT).Put(1, 54, Left(date_text, 5));
  band.Put(1, 61, Format(runtime::kDate, eve.ORIGINDATE)).Put(1, 70, eve.DAYOFWEEK);
  band.Put(2, 1, "Notes:").Put(2, 9, eve.NOTES1).Put(2, 71, Left(week_text, 8));
  band.Put(3, 9, eve.NOTES2);
  band.Put(4, 9, eve.NOTES3);
  band.Put(5, 1, std::string(kRuleLength, '-'));
  return band;
}

ReportDefinition ByDate(App& app, std::string name) {
  return {.name = std::move(name),
          .uses = app.UsesEvents(),
          .prepare = [&app] { SETSHOW(app); },
          .key = K_DATE,
          .groups = {{app.eve.EVENT, EventHeader}},
          .detail = [&eve = app.eve] { return Detail(eve).Put(4, 72, eve.FREQUENCY); }};
}

}  // namespace

void PRINTOUT(App& app) {
  Event& eve = app.eve;
  // Marking comes first. The key brings the due events together, so priming with the mark starts
  // at them and the first other mark ends the report.
  TorvoReport(
      app, {.name = "printout",
            .uses = app.UsesEvents(),
            .prepare = [&] { SETSHOW(app); },
            .key = SHOW_KEY,
            .prime = [&] { eve.SHOW = kDue; },
            .in_range = [&] { return EqualIgnoringCase(eve.SHOW, kDue); },
            .groups = {{eve.SHOW, [&] { return FrequencyHeader(eve); }}, {eve.EVENT, EventHeader}},
            .detail = [&] { return Detail(eve); }});
}

void DATEPRIN(App& app) { TorvoReport(app, ByDate(app, "DATEPRIN")); }

void SELREPT(App& app) {
  ReportDefinition report = ByDate(app, "SELREPT");
  // Replaces the shared preparation, so the marking has to be repeated here; the dates are asked
  // for before the range is read.
  report.prepare = [&] {
    SETSHOW(app);
    RANGEFRM(app);
  };
  report.prime = [&] { app.eve.EVENTDATE = app.mem.lowdate; };
  // Both limits count: with days 100 and 110, day 110 still prints and 111 ends the report. Limits
  // in the wrong order print nothing.
  report.in_range = [&] { return app.eve.EVENTDATE <= app.mem.highdate; };
  TorvoReport(app, report);
}

}  // namespace reminder
