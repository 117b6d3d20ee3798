// The query form template, its operator lists and its range window.
#include "reminder/toolkit/query.h"

#include <algorithm>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/palette.h"
#include "reminder/toolkit/pick_list.h"

namespace toolkit {
namespace {

using runtime::Picture;
using runtime::Variable;
using enum pc::Colour;

// Walks the user through a form's fields and keeps an operator and a value for each in
// `zuv.qbetable`. `Run` shows the present conditions and then repeats `Turn`, which takes one
// input for the selected field. Typed text or Enter leads to `Enter`, where `QBEENTRY` offers the
// operators that suit the field's picture, and a range then asks for its end in a second window.
// The table is held by reference, so a choice is stored at once. The key code carries the outcome
// back to `QueryForm`.
constexpr Colours kOperatorColours{Yellow, Cyan};

struct OperatorList {
  const char* title;
  const char* choices;
  std::string_view operators;  ///< One for each item.
};

// A hex escape swallows every hex digit after it, so a letter such as `c` must not directly follow
// one. Here `~` stands between.
constexpr std::string_view kNumericOperators = "*=\xFB\xED~c>\xF2<\xF3r";

// Twelve items need twelve operators in the same order: `t`, at index 5, belongs to the sixth
// item, which the other lists lack.
constexpr OperatorList kTextList{
    "QBE String Selection",
    "Match anything|e~Xact match|Any ~Non-empty value|Any ~Empty value|anything ~Other than entry|"
    "Contns entry case Sens~Tive|Contns entry|Greater than entry|Equal or greater ~Than entry|"
    "Less than entry|Equal or le~ss than entry|Range from entry to ...",
    "*=\xFB\xED~tc>\xF2<\xF3r"};
constexpr OperatorList kDateList{
    "QBE Date Selection",
    "Match any date|e~Xact match to date|Any ~Non-blank date|Any ~Blank date|Not this date|"
    "Contains date within entry|Later than date|This date or later|Earlier than date|"
    "This date ~Or earlier|Range from date to ...",
    kNumericOperators};
constexpr OperatorList kNumberList{
    "QBE Numeric Selection",
    "Match anything|e~Xact match to entry|Any ~Non-zero value|Any ~Zero value|"
    "anything ~Other than entry|Contains entry|Greater than entry|Equal or greater ~Than entry|"
    "Less than entry|Equal or le~ss than entry|Range from entry to ...",
    kNumericOperators};
constexpr OperatorList kTimeList{
    "QBE Time Selection",
    "Match any time|e~Xact match to time|Any ~Non-blank time|Any ~Blank time|Not this time|"
    "Later than time|This time or later|Earlier than time|This time ~Or earlier|"
    "Range from time to ...",
    "*=\xFB\xED~>\xF2<\xF3r"};

const OperatorList& ListFor(Picture picture) {
  switch (picture.kind) {
    case Picture::Kind::Characters: return kTextList;
    case Picture::Kind::Digits: return kNumberList;
    case Picture::Kind::Time: return kTimeList;
    // Every kind not named above gets the date operators, a newly added one too.
    default: return kDateList;
  }
}

/// Asks how the field is to be compared with what it holds. Nothing if the user cancels.
std::optional<Operator> QBEENTRY(Toolkit& kit, const runtime::Field& field, Operator before) {
  const OperatorList& list = ListFor(field.picture);
  const std::string shown = Format(field.picture, field.variable);
  // `=` at index 1 becomes position 2. An operator that the list lacks gives `npos`, which is -1
  // as an int, and so position 0, which is no item.
  int position = static_cast<int>(list.operators.find(static_cast<char>(before))) + 1;
  // F5 makes `POPLISTN` show its box even though the position is already valid, and it would do
  // nothing during a backward move. Without both settings a stored operator could not be changed.
  kit.key_code = Key::F5;
  kit.zuv.backward = Backward::No;
  POPLISTN(kit, {list.choices, list.title, "using \"" + std::string(runtime::Trim(shown)) + '"'},
           position);
  if (kit.key_code == Key::Esc) return std::nullopt;
  return static_cast<Operator>(list.operators[position - 1]);
}

WindowLayout QbeRangeScreen(const Toolkit& kit, Picture picture, Variable lower, Variable upper) {
  constexpr int kRows = 5;
  constexpr int kBoundColumn = 9;
  constexpr Colours kPaper{White, LightGrey};
  constexpr Colours kBound{Blue, LightGrey};
  const Colours label = LabelColours(kit, {Black, LightGrey});
  // A picture 58 wide still fits the 68 columns; one 70 wide makes the window 80 wide.
  const int columns = std::max(68, kBoundColumn + picture.width + 1);
  return {.at = Position{12, 7},
          .rows = kRows,
          .columns = columns,
          .colours = kPaper,
          .boxes = {ToolkitFrame(kit, {1, 1, kRows, columns})},
          .labels = {{{2, 24}, "QBE Range entry Request", label},
                     {{3, 3}, "FROM:", label},
                     {{4, 3}, "THRU:", label}},
          .displays = {{{3, kBoundColumn}, picture, lower, kPaper}},
          .fields = {
              {.at = {4, kBoundColumn}, .picture = picture, .variable = upper, .editing = kBound}}};
}

/// Whether a range lets anything through: its own start does, unless its end comes before it.
bool LetsAnythingThrough(const Condition& range, Picture picture) {
  // The condition is const and the test takes a variable, so a copy of the start is tested. In a
  // range from 5 to 9 the 5 passes, in one from 5 to 3 it does not.
  Value start = range.qbevalue;
  return QBETEST(picture.IsNumeric() ? Variable(&start.number) : std::span(start.text), range);
}

class Query {
 public:
  Query(Toolkit& kit, const Form& form)
      : kit_(kit),
        conditions_(kit.zuv.qbetable),
        form_(form),
        frame_(kit, {.name = form.name, .template_name = "TorvoForm", .uses = form.uses}),
        message_(kit.mem.message, kit.zuv.messages.query),
        window_(kit, FormWindow(kit, form)) {}

  void Run(QueryMode qbemode) {
    ForgetPress(kit_);
    TORVOHELP(kit_, "QBE");
    // Has to come before `ShowCondition`, which overwrites the form's variables and with them the
    // record's values.
    if (qbemode == QueryMode::Record) TakeRecord();
    for (int place = 0; place < count(); ++place) ShowCondition(place);
    fields().Select(kFirstDataField);
    while (!finished_ && Place() >= 0 && Place() < count()) Turn();
    ForgetPress(kit_);
  }

 private:
  runtime::Fields& fields() { return window_.fields(); }
  int count() const { return static_cast<int>(form_.fields.size()); }
  /// Of the selected field among the form's.
  int Place() { return fields().selected() - kFirstDataField; }

  Condition ConditionAt(int place) const {
    const auto found = conditions_.find(place);
    return found != conditions_.end() ? found->second : Condition{};
  }

  void TakeRecord() {
    for (int place = 0; place < count(); ++place) {
      // Assigns a whole new condition, so an earlier operator and upper bound go as well.
      conditions_[place] = {.qbevalue = Value::Of(form_.fields[place].field.variable)};
    }
  }

  void ShowCondition(int place) {
    const runtime::Field& field = form_.fields[place].field;
    const Condition condition = ConditionAt(place);
    condition.qbevalue.CopyTo(field.variable);
    fields().Display(kFirstDataField + place);
    window_.Draw(Label{{field.at.row, field.at.column - 1},
                       std::string(1, static_cast<char>(condition.qbeop)),
                       kOperatorColours});
  }

  void Turn() {
    const int place = Place();
    frame_.Renew();
    TORVOHELP(kit_, form_.fields[place].help);
    STDALERTS(kit_, false);
    const Key key = frame_.Input(EntryMode::Accept);
    // Leaving counts as giving up: with Esc as the final key `QueryForm` returns false.
    if (kit_.zuv.leave) return Finish(Key::Esc);

    // After typing, Esc only takes back the text: the stored value is shown again and the field
    // stays selected.
    if (fields().typed() && key == Key::Esc) {
      ShowCondition(place);
      return fields().SelectCurrent();
    }
    // A press elsewhere must not carry the user past a value that has no operator yet.
    if ((fields().typed() && key != Key::F1) || key == Key::Enter) Enter(place);
    CKFIELDS(kit_);
    if (kit_.zuv.reaccept) return;
    AFTENT(kit_);
    TreatKey();
  }

  void Enter(int place) {
    fields().SelectCurrent();
    Condition condition = ConditionAt(place);
    const runtime::Field& field = form_.fields[place].field;
    const std::optional<Operator> op = QBEENTRY(kit_, field, condition.qbeop);
    // The list leaves Enter or Esc in the key code. Neither may reach `TreatKey` or `QueryForm` as
    // if it had been meant for the form.
    kit_.zuv.leave = false;
    kit_.key_code = Key::None;
    if (!op) return;
    condition.qbeop = *op;
    condition.qbevalue = Value::Of(field.variable);
    conditions_[place] = condition;
    ShowCondition(place);
    // Passes the table's own entry, not the local copy, so that the upper bound is stored too.
    if (op == Operator::Range) AskUpperBound(form_.fields[place], conditions_[place]);
  }

  void AskUpperBound(const FormField& of, Condition& condition) {
    const Picture picture =
        of.field.picture == runtime::kDate ? runtime::kDayFirstDate : of.field.picture;
    // The end of an earlier range is offered again, because `Enter` starts from the stored
    // condition.
    Value upper = condition.upper.value_or(Value{});
    upper.text = runtime::Left(upper.text, picture.width);
    // `bound` refers into `upper`, so the text gets its final form first, and `upper` is declared
    // before the window that edits it.
    const Variable bound = picture.IsNumeric() ? Variable(&upper.number) : std::span(upper.text);

    Window range(kit_, QbeRangeScreen(kit_, picture, of.field.variable, bound));
    while (true) {
      frame_.Input(EntryMode::Accept);
      AFTENT(kit_);
      if (kit_.key_code == Key::Handled || kit_.key_code == kMouseClick) continue;
      // Stored before the check, which reads it from the condition. With a start of 10, an end of
      // 5 beeps and asks again, while 20 closes the window. Esc closes it in either case.
      condition.upper = Value::Of(bound);
      // An end before the start would let nothing through: most likely the user took the lower
      // bound for a field of its own, and has not typed the end yet.
      if (kit_.key_code == Key::Esc || LetsAnythingThrough(condition, picture)) break;
      kit_.Beep();
    }
    ForgetPress(kit_);
    // Only a key that ends the whole form goes on to it.
    if (!Finishes(kit_.key_code)) kit_.key_code = Key::None;
  }

  static bool Finishes(Key key) {
    return key == Key::CtrlEnter || key == Key::PgUp || key == Key::PgDn;
  }

  void TreatKey() {
    // Read afresh, since `Enter` and `AFTENT` may have changed the key that `Turn` received.
    const Key key = kit_.key_code;
    if (Finishes(key)) return Finish(key == Key::CtrlEnter ? Key::PgUp : key);
    if (kit_.alerts.Contains(key)) fields().SelectCurrent();
  }

  void Finish(Key key) {
    kit_.key_code = key;
    kit_.zuv.leave = false;
    finished_ = true;
  }

  Toolkit& kit_;
  Conditions& conditions_;
  const Form& form_;
  Frame frame_;
  runtime::ScopedValue<runtime::Text<30>> message_;
  Window window_;
  bool finished_ = false;
};

}  // namespace

bool QueryForm(Toolkit& kit, const Form& form, QueryMode qbemode) {
  // The temporary ends with this statement, so the window and the frame are gone before the action
  // is cleared and the key code is read.
  Query(kit, form).Run(qbemode);
  kit.zuv.action = Action::None;
  return kit.key_code != Key::Esc;
}

}  // namespace toolkit
