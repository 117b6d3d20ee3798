// The fields of an open window, and the accept step that edits them one at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/field.h"
#include "platform/runtime/key.h"

namespace runtime {

struct Runtime;

/// Fields are numbered from 1. Each has a text of its own: `Display` fills it from the variable,
/// `Accept` edits it, and `Store` copies it back.
class Fields {
 public:
  /// The window's top left cell is `origin`, and what lies under the fields is already drawn.
  Fields(Runtime& runtime, Position origin, std::vector<Field> fields,
         std::vector<DisplayField> displays);

  /// Edits the selected field until a key completes it or is an alert key, and selects the next
  /// field: the one before after Up, Esc and Shift-Tab. The key is left as the key code.
  ///
  /// Enter, Tab, Down, Up, Shift-Tab and Esc complete a field, and the gray + and - a date. An
  /// impossible date or time beeps and stays, unless the key gives it up or does not move on.
  void Accept();

  /// The field that the next accept step edits.
  int selected() const { return selected_; }
  /// The current field: the one that the last accept step edited; 0 before the first.
  int current() const { return current_; }
  /// Whether the user typed into the current field.
  bool typed() const { return typed_; }
  int count() const { return static_cast<int>(fields_.size()); }

  void Select(int number);
  void SelectCurrent() { Select(current_); }
  void SelectPrevious() { Select(current_ - 1); }
  /// Has the next accept step complete its field at once, with no key code, unless it is
  /// impossible.
  void RunAgain() { run_again_ = true; }
  /// Whether that field's text can be stored as it stands, so that a step run again passes it.
  bool IsPossible(int number) const { return IsPossible(At(number)); }

  /// Without a number: all fields, and the display fields too.
  void Display(int number);
  void Display();
  /// The variable keeps its value if the text was not changed, and if it is impossible: then the
  /// answer is false.
  bool Store(int number);
  void Store();

  /// Chooses the radio item that stands at that place of the screen, if the field has one there.
  void ChooseItemAt(int number, Position at);

  Field::Kind KindOf(int number) const { return At(number).field.kind; }
  /// On the screen.
  Area AreaOf(int number) const;
  const std::string& TextOf(int number) const { return At(number).text; }

 private:
  struct State {
    Field field;
    std::string displayed;
    std::string text;
  };

  State& At(int number) { return fields_.at(number - 1); }
  const State& At(int number) const { return fields_.at(number - 1); }
  bool IsPossible(const State& state) const;
  bool Ends(const State& state, Key key) const;
  void Edit(State& state);
  void EditEntry(State& state);
  void EditOption(State& state);
  void Draw(const State& state, bool editing);

  Runtime& runtime_;
  std::vector<State> fields_;
  std::vector<DisplayField> displays_;
  int selected_ = 1;
  int current_ = 0;
  bool typed_ = false;
  bool run_again_ = false;
};

}  // namespace runtime
