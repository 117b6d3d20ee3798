// The fields of an open window, and the accept step.
#include "platform/runtime/fields.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/line_editor.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

// Runs the accept step of a window: it edits one field with the keys from Ask, and the key that
// ends the edit decides which field is selected next. Display fills a field's text and displayed
// from the variable, editing changes text alone, and Store writes it back and displays again.
// Comparing text with displayed is how Store and IsPossible recognise an untouched field.
bool GoesBack(Key key) { return key == Key::Up || key == Key::Esc || key == Key::ShiftTab; }

bool Completes(Picture picture, Key key) {
  // For pictures other than a date the gray keys do not complete the field, so they go on to the
  // line editor unless they are alert keys.
  if (key == Key::GrayPlus || key == Key::GrayMinus) return picture == kDate;
  return GoesBack(key) || key == Key::Enter || key == Key::Tab || key == Key::Down;
}

/// Whether a screen takes the key as the user's word that the field is right.
bool Confirms(Picture picture, Key key) {
  // Esc completes a field but confirms nothing, which lets the user leave an impossible date.
  // Ctrl-Enter, PgUp and PgDn confirm without completing, so they end the edit only as alert keys.
  return key != Key::Esc &&
         (Completes(picture, key) || key == Key::CtrlEnter || key == Key::PgUp || key == Key::PgDn);
}

/// The radio item that a key chooses, counted from 0.
std::optional<int> ItemAfter(const std::vector<RadioItem>& items, int chosen, Key key) {
  const int count = static_cast<int>(items.size());
  // Adding count before the remainder keeps the result from going negative: with 3 items, Left on
  // item 0 gives (0 + 3 - 1) % 3 = 2.
  if (key == Key::Left) return (chosen + count - 1) % count;
  if (key == Key::Right || key == CharacterKey(' ')) return (chosen + 1) % count;
  if (key == Key::Home) return 0;
  if (key == Key::End) return count - 1;
  // Only printable keys may be matched by letter, because CharacterOf keeps just the low byte:
  // Alt-A is 1089 and would otherwise pass for "A". The first item that begins with the character
  // wins.
  for (int item = 0; item < count && IsPrintable(key); ++item) {
    if (Upper(items[item].text).starts_with(Upper(std::string(1, CharacterOf(key))))) return item;
  }
  return std::nullopt;
}

/// A radio item that is not chosen: in dark grey on the field's paper. A monochrome map shows dark
/// grey as white, as bright as the chosen item being edited, so there it is lit on dark, which
/// looks neither like that nor like the chosen item on the paper.
Colours Unchosen(const Screen& screen, Colour paper) {
  if (screen.Mapped(Colour::DarkGrey) == screen.Mapped(Colour::White)) {
    return {Colour::LightGrey, Colour::Black};
  }
  return {Colour::DarkGrey, paper};
}

}  // namespace

Fields::Fields(Runtime& runtime, Position origin, std::vector<Field> fields,
               std::vector<DisplayField> displays)
    : runtime_(runtime), displays_(std::move(displays)) {
  for (DisplayField& display : displays_) display.at = Within(origin, display.at);
  for (Field& field : fields) {
    field.at = Within(origin, field.at);
    for (RadioItem& item : field.items) item.at = Within(origin, item.at);
    // Must be read before Display draws over the cell. From here on every field has colours, which
    // Draw relies on when it dereferences them.
    if (!field.colours) field.colours = runtime.screen.ColoursAt(field.at);
    fields_.push_back({std::move(field)});
  }
  Display();
}

void Fields::Accept() {
  current_ = selected_;
  State& state = At(current_);
  // A value that is impossible from the start counts as typed, even if the user never touches the
  // field.
  typed_ = !IsPossible(state);
  // The request holds for one step only, so it is cleared as it is read.
  const bool run_again = std::exchange(run_again_, false);
  // With no key code GoesBack is false, so a step run again moves forward.
  if (run_again) runtime_.key_code = Key::None;
  if (run_again && typed_) runtime_.Beep();
  if (!run_again || typed_) Edit(state);

  // A passing field asks for no key, so the key code is still that of an earlier step; heeding an
  // old Up would send the selection back.
  const bool back = state.field.kind != Field::Kind::Passing && GoesBack(runtime_.key_code);
  // Forward wraps and back does not: with 3 fields, 3 % 3 + 1 = 1, while back from 1 gives 0,
  // which Select raises to 1.
  Select(back ? current_ - 1 : current_ % count() + 1);
}

// The lower bound is applied last, so the number is 1 even where there are no fields; At then
// throws.
void Fields::Select(int number) { selected_ = std::max(std::min(number, count()), 1); }

void Fields::Display(int number) {
  State& state = At(number);
  state.text = state.displayed = Format(state.field.picture, state.field.variable);
  Draw(state, false);
}

void Fields::Display() {
  for (const auto& [at, picture, variable, colours] : displays_) {
    runtime_.screen.Show(at, Format(picture, variable), colours);
  }
  for (int number = 1; number <= count(); ++number) Display(number);
}

bool Fields::Store(int number) {
  const State& state = At(number);
  // An unchanged text is neither parsed nor copied, so the variable keeps its exact value even
  // where the text shows less of it.
  if (Clip(state.text) == Clip(state.displayed)) return true;
  if (auto* const* value = std::get_if<int*>(&state.field.variable)) {
    const std::optional<int> parsed = Parse(state.field.picture, state.text, runtime_.Today());
    if (!parsed) return false;
    **value = *parsed;
  } else if (const auto* text = std::get_if<std::span<char>>(&state.field.variable)) {
    // Left gets the span's own size, not the picture's width, because the copy writes whatever it
    // is given and checks no bound.
    std::ranges::copy(Left(state.text, static_cast<int>(text->size())), text->begin());
  }
  // Brings the text into the picture's form and makes displayed equal to it, so storing again
  // changes nothing.
  Display(number);
  return true;
}

void Fields::Store() {
  // The answers are dropped: an impossible field keeps its variable's value and the others are
  // still stored.
  for (int number = 1; number <= count(); ++number) Store(number);
}

// Changes the text alone; it neither draws the field nor marks it as typed.
void Fields::ChooseItemAt(int number, Position at) {
  State& state = At(number);
  for (const RadioItem& item : state.field.items) {
    if (AreaAt(item.at, static_cast<int>(item.text.size())).Contains(at)) state.text = item.text;
  }
}

Area Fields::AreaOf(int number) const {
  return AreaAt(At(number).field.at, At(number).field.Width());
}

bool Fields::IsPossible(const State& state) const {
  // A bounded value is checked even as it was stored, so that none out of bounds is written back.
  const Picture picture = state.field.picture;
  return !picture.IsNumeric() || (state.text == state.displayed && !picture.IsBounded()) ||
         Parse(picture, state.text, runtime_.Today()).has_value();
}

bool Fields::Ends(const State& state, Key key) const {
  // This comes before the alert test, so a confirming alert key is refused too while the text is
  // impossible. An alert key that does not confirm, such as F1, ends the edit and leaves the text
  // as it is.
  if (Confirms(state.field.picture, key) && !IsPossible(state)) return false;
  return Completes(state.field.picture, key) || runtime_.alerts.Contains(key);
}

void Fields::Edit(State& state) {
  switch (state.field.kind) {
    case Field::Kind::Entry: EditEntry(state); break;
    case Field::Kind::Option: EditOption(state); break;
    case Field::Kind::Pause:
      Draw(state, true);
      // Ends is not consulted, so any key completes the pause.
      runtime_.Ask();
      break;
    case Field::Kind::Passing: return;
  }
  runtime_.screen.HideCursor();
  Draw(state, false);
}

void Fields::EditEntry(State& state) {
  const Field& field = state.field;
  LineEditor editor(field.picture, state.text);
  while (true) {
    runtime_.screen.Show(field.at, Left(editor.text(), field.Width()), field.editing);
    // The shape has opposite meanings for the two sorts of picture: a block means overwriting in a
    // text and inserting in a number.
    const bool block = editor.overwriting() != field.picture.IsNumeric();
    runtime_.screen.ShowCursor(
        {field.at.row, field.at.column + std::min(editor.cursor(), field.Width() - 1)},
        block ? pc::CursorShape::Block : pc::CursorShape::Underline);
    const Key key = runtime_.Ask();
    if (Ends(state, key)) return;
    // A confirming key that gets here was refused, or is one like PgUp that is no alert key. It
    // beeps without reaching the editor.
    if (Confirms(field.picture, key) || !editor.Press(key)) runtime_.Beep();
    if (editor.changed()) {
      typed_ = true;
      state.text = Left(editor.text(), field.Width());
    }
  }
}

void Fields::EditOption(State& state) {
  const std::vector<RadioItem>& items = state.field.items;
  int chosen = 0;
  for (int item = 0; item < std::ssize(items); ++item) {
    // A text that matches no item leaves item 0 chosen, and the loop below then puts that item's
    // text in its place before any key is pressed.
    if (EqualIgnoringCase(items[item].text, state.text)) chosen = item;
  }
  while (true) {
    state.text = items.at(chosen).text;
    Draw(state, true);
    runtime_.screen.ShowCursor(items[chosen].at);
    const Key key = runtime_.Ask();
    if (Ends(state, key)) return;
    if (const std::optional<int> item = ItemAfter(items, chosen, key)) {
      chosen = *item;
      typed_ = true;
    } else {
      runtime_.Beep();
    }
  }
}

void Fields::Draw(const State& state, bool editing) {
  const Field& field = state.field;
  if (field.kind == Field::Kind::Passing) return;
  const Colours colours = editing ? field.editing : *field.colours;
  const Colours unchosen = Unchosen(runtime_.screen, field.colours->background);
  for (const RadioItem& item : field.items) {
    const bool chosen = EqualIgnoringCase(item.text, state.text);
    runtime_.screen.Show(item.at, item.text, chosen ? colours : unchosen);
  }
  const std::string& text = field.kind == Field::Kind::Pause ? field.prompt : state.text;
  // With radio items, the editing colours mark the chosen item alone, and the text at the field's
  // own place keeps its normal colours.
  runtime_.screen.Show(field.at, Left(text, field.Width()),
                       field.items.empty() ? colours : *field.colours);
}

}  // namespace runtime
