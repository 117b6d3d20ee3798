// The form templates: the update form of a file's record, and the memory form of some variables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reminder/toolkit/frame.h"
#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// The template's own first field comes before a form's fields, and its last field after them.
inline constexpr int kFirstDataField = 2;

struct FormField {
  runtime::Field field;
  std::string help;  ///< Its label for the help lines.
  /// Runs when the user leaves the field, either way, but not when the edit-lines pass passes over
  /// it. It may select another field; the key code is the key that ended this one.
  std::function<void()> code;
};

/// Any of its hooks may set `zuv.leave` to end the form without writing.
struct Form {
  std::string name;
  UsedFile uses;
  WindowLayout window;  ///< Without fields.
  std::vector<FormField> fields;
  std::optional<Position> message_at;  ///< Of the message line, within the window.
  bool button_bar = false;

  /// Before every accept step, when the standard alert keys have been set.
  std::function<void()> before_accept;
  /// After every accept step, before the template treats the key.
  std::function<void()> after_accept;
  /// Before an add or a change, however the form was completed. It can hold the write back by
  /// selecting a field and setting `zuv.reaccept`.
  std::function<void()> before_write;
};

/// Adds, rewrites or deletes the file's record, as `zuv.action` says, and then sets the action to
/// `None`. If the user leaves the form the action stays.
///
/// Before it writes, the edit-lines pass runs through all fields without waiting, and stops at one
/// whose text is impossible.
void TorvoForm(Toolkit& kit, const Form& form);

/// Edits variables. Completing the form sets `zuv.action` to `None`; leaving it undoes nothing.
void MemForm(Toolkit& kit, const Form& form);

/// The form's window with its message line and with the first and the last field, for a procedure
/// that runs a loop of its own.
WindowLayout FormWindow(Toolkit& kit, const Form& form);

}  // namespace toolkit
