// The query form and the range form.
#include "reminder/search_forms.h"

#include <array>

#include "reminder/toolkit/message.h"
#include "reminder/toolkit/palette.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Characters;
using runtime::Colours;
using runtime::Digits;
using runtime::kDate;
using namespace runtime::literals;
using enum pc::Colour;

// Builds two forms in the same style of shadowed window: one takes the conditions of a search, the
// other the two dates of a report. Each label is added together with its entry, and the entry is
// bound to the event buffer or to `mem`, so what is typed lands there. The search test later reads
// the same variables from the record then in the buffer and holds them against the stored
// conditions.
constexpr Colours kPaper{Black, Cyan};
constexpr Colours kEdge{White, Cyan};
constexpr Colours kEntry{Blue, LightGrey};

struct QueryField {
  const char* label;
  Position label_at;
  // Of the entry, which shares the label's row: "Time  :" starts at 61, takes seven columns and is
  // followed by its entry at 68.
  int column;
  runtime::Picture picture;
  const char* help;
};

constexpr std::array<QueryField, 14> kQueryFields{{
    {"Event         :", {6, 2}, 17, Characters(50), "EVE:EVENT"},
    {"Eventdate ( Next occurance due of this event )  :", {7, 2}, 51, kDate, "EVE:EVENTDATE"},
    {"Time  :", {7, 61}, 68, runtime::kTime, "EVE:time"},
    {"Original Date ( As in birthday for annual events ) :", {8, 2}, 54, kDate, "EVE:ORIGINDATE"},
    {"FREQUENCY ( as in Daily, Weekly, Monthly, Annual, etc.. ) :",
     {9, 2},
     61,
     Characters(8),
     "EVE:FREQUENCY"},
    {"Warning ( Number of Days Warning )  :", {10, 2}, 39, Digits(2), "EVE:W"},
    {"NAG   :", {10, 49}, 56, Characters(1), "EVE:NAG"},
    {"Notes1     :", {11, 2}, 14, Characters(60), "EVE:NOTES1"},
    {"Notes2     :", {12, 2}, 14, Characters(60), "EVE:NOTES2"},
    {"Notes3     :", {13, 2}, 14, Characters(60), "EVE:NOTES3"},
    {"Month :", {14, 36}, 43, Digits(2), "EVE:MONTH"},
    {"Day :", {14, 46}, 51, Digits(2), "EVE:DAY"},
    {"Day of Week :", {15, 36}, 49, Characters(9), "EVE:DAYOFWEEK"},
    {"Increment   :", {16, 38}, 51, Digits(4), "EVE:INCREMENT"},
}};
// Counted from zero in the table above; a field added or removed before NAG shifts it.
constexpr int kNagPlace = 6;

/// In the order of `kQueryFields`.
std::array<runtime::Variable, kQueryFields.size()> QueryVariables(Event& eve) {
  // A swapped pair still compiles, but puts one field's label and picture on another's variable.
  return {eve.EVENT.chars(),
          &eve.EVENTDATE,
          &eve.TIME,
          &eve.ORIGINDATE,
          eve.FREQUENCY.chars(),
          &eve.W,
          eve.NAG.chars(),
          eve.NOTES1.chars(),
          eve.NOTES2.chars(),
          eve.NOTES3.chars(),
          &eve.MONTH,
          &eve.DAY,
          eve.DAYOFWEEK.chars(),
          &eve.INCREMENT};
}

/// A framed box, and its shadow in the window's last row and last two columns.
runtime::WindowLayout ShadowedWindow(const App& app, Position at, int rows, int columns) {
  // For 6 rows by 40 columns the box is 5 by 38. The shadow, of equal size, runs from {2, 3} to
  // {6, 40} and is listed first so that the box lies over it.
  const pc::Area box{1, 1, rows - 1, columns - 2};
  return {.at = at,
          .rows = rows,
          .columns = columns,
          .boxes = {{{2, 3, box.rows, box.columns}, " ", Colours{}},
                    {box, " ", kPaper},
                    ToolkitFrame(app, box, kEdge)}};
}

void AddEntry(const App& app, toolkit::Form& form, const QueryField& entry,
              runtime::Variable variable) {
  form.window.labels.push_back({entry.label_at, entry.label, LabelColours(app, kPaper)});
  form.fields.push_back({.field = {.at = {entry.label_at.row, entry.column},
                                   .picture = entry.picture,
                                   .variable = variable,
                                   .colours = kEntry},
                         .help = entry.help});
}

}  // namespace

bool QBE_FORM(App& app, toolkit::QueryMode mode) {
  toolkit::Form form{.name = "qbe_form",
                     .uses = app.UsesEvents(),
                     .window = ShadowedWindow(app, {2, 4}, 19, 76),
                     .message_at = Position{3, 23}};
  const Colours note = LabelColours(app, {Blue, Cyan});
  // This assignment replaces the whole list, so it has to come before the entries add their
  // labels.
  form.window.labels = {{{1, 3}, " Special Searches ", Colours{Yellow, Cyan}},
                        {{14, 2}, "Used only for ANNUAL Events ────►"_cp, note},
                        {{15, 2}, "Used only for WEEKLY Events ────►"_cp, note},
                        {{16, 2}, "Used only for INCRMNTL Events ────►"_cp, note}};
  const auto variables = QueryVariables(app.eve);
  for (std::size_t place = 0; place < variables.size(); ++place) {
    // Adding in table order keeps a field's place in the form equal to its place in the table, on
    // which the lookup of NAG below relies.
    AddEntry(app, form, kQueryFields[place], variables[place]);
  }
  runtime::Field& nag = form.fields[kNagPlace].field;
  // NAG is chosen and not typed: N stands at column 59 and Y at 61, on the row of its label.
  nag.kind = runtime::Field::Kind::Option;
  nag.items = {{{nag.at.row, 59}, "N"}, {{nag.at.row, 61}, "Y"}};
  return QueryForm(app, form, mode);
}

// Takes the same list as the form, so conditions and variables keep one order.
bool MeetsQuery(App& app) { return MeetsAll(QueryVariables(app.eve), app.zuv.qbetable); }

void RANGEFRM(App& app) {
  // Names no file, as both dates live in `mem`, where SELREPT reads them once the form is done.
  toolkit::Form form{.name = "rangefrm", .window = ShadowedWindow(app, {7, 25}, 6, 40)};
  form.window.labels = {{{2, 3}, "Date Selection for range of report", Colours{Yellow, Cyan}}};
  AddEntry(app, form, {"Enter earliest date:", {3, 6}, 27, kDate, "MEM:lowdate"}, &app.mem.lowdate);
  AddEntry(app, form, {"Enter latest date:", {4, 7}, 26, kDate, "MEM:highdate"}, &app.mem.highdate);
  MemForm(app, form);
}

}  // namespace reminder
