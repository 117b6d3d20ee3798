// The form templates.
#include "reminder/toolkit/form.h"

#include <utility>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/fatal_error.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Error;
using runtime::Field;

// Runs a form as a loop of turns: prepare, accept a key, call the hooks, treat the key.
// `RunningForm` owns the loop, and the update and memory forms override the steps that differ.
// Fields count from 1, so three data fields are 2 to 4, the last field is 5 and the update form's
// delete field is 6. Hooks steer through `zuv.leave` and `zuv.reaccept`, which each input clears
// first. The edit-lines pass revisits fields without waiting before the form is completed or
// written.
constexpr int kFirstField = 1;
constexpr Colours kMessageLine{Colour::LightRed, Colour::LightGrey};

// Hooks are optional, and calling an empty `std::function` would throw.
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

/// The alert keys that mean nothing to a form unless its field code has used them up.
bool IsStrayAlert(const Toolkit& kit, Key key) {
  // The comparison depends on the numeric order of `Key`, so a new enumerator can fall into this
  // range.
  return key >= Key::ShiftGrayMinus && key != Key::CtrlPgUp && kit.alerts.Contains(key);
}

/// The loop that both templates share: one turn for each accept step.
class RunningForm {
 public:
  // Keeps a reference to the form, which must outlive this object. The frame holds the form's file
  // until after the window of `Run` is gone.
  RunningForm(Toolkit& kit, const Form& form, const std::string& template_name)
      : kit_(kit),
        zuv_(kit.zuv),
        form_(form),
        frame_(kit, {.name = form.name, .template_name = template_name, .uses = form.uses}) {}
  virtual ~RunningForm() = default;

 protected:
  void Run(WindowLayout layout) {
    std::optional<ButtonBar> bar;
    if (form_.button_bar) bar.emplace(kit_, Legends{"Cancel"}, Legends{"OK", "Help"});
    const Window window(kit_, std::move(layout));
    kit_.screen.HideCursor();
    CKFIELDS(kit_);
    ForgetPress(kit_);
    while (!left_) Turn();
  }

  virtual void BeforeAccept() {}
  virtual void TreatCtrlEnter() = 0;
  virtual void FirstFieldDone() {}
  virtual void LastFieldDone() = 0;
  /// True if the form is in a state of its own that has dealt with the key.
  virtual bool TreatsKeyItself() { return false; }

  runtime::Fields& fields() { return kit_.fields(); }
  int LastField() const { return kFirstDataField + static_cast<int>(form_.fields.size()); }
  bool GoesBack() const { return kit_.key_code == Key::Esc || kit_.key_code == Key::Up; }

  // Begins the pass at `from`; `Prepare` calls `RunAgain` while the flag stands. Starting at the
  // last field skips the data fields, which is how a confirmed delete gets to its write.
  void StartEditLines(int from) {
    fields().Store();
    fields().Select(from);
    edit_lines_ = true;
  }

  void Complete() {
    zuv_.action = Action::None;
    left_ = true;
  }

  Toolkit& kit_;
  Variables& zuv_;
  const Form& form_;
  bool edit_lines_ = false;
  bool left_ = false;

 private:
  using Legends = std::vector<std::string>;

  // Null for the template's own fields, the delete field included.
  const FormField* DataField(int number) const {
    const bool is_data = number >= kFirstDataField && number < LastField();
    return is_data ? &form_.fields[number - kFirstDataField] : nullptr;
  }

  void Turn() {
    Prepare();
    // Acts on a `leave` set by `before_accept`. `Accept` would clear it unseen.
    if (std::exchange(zuv_.leave, false)) return Leave();
    Accept();
    Call(form_.after_accept);
    if (zuv_.reaccept) return;
    if (zuv_.leave) return Leave();
    AFTENT(kit_);
    if (kit_.key_code == Key::Handled) return fields().SelectCurrent();
    // During the pass only the last field has its key treated, so the code of the data fields is
    // not run.
    if (edit_lines_ && fields().current() != LastField()) return;
    TreatKey();
  }

  void Prepare() {
    // Puts the frame's own context back, whatever the hooks of the previous turn changed in it.
    frame_.Renew();
    BeforeAccept();
    // The pass waits at a field that it cannot pass, and there the help lines are of that field.
    const int selected = fields().selected();
    const FormField* next = DataField(selected);
    if (next != nullptr && (!edit_lines_ || !fields().IsPossible(selected))) {
      TORVOHELP(kit_, next->help);
    }
    STDALERTS(kit_, true);
    Call(form_.before_accept);
    if (edit_lines_) {
      fields().RunAgain();
    } else if (zuv_.mouse) {
      MovePointerAside();
    }
  }

  void MovePointerAside() {
    kit_.aliases.Remove(kMouseClick);
    const Area field = fields().AreaOf(fields().selected());
    const Area around{field.row, field.column, zuv_.fieldrows + 1, field.columns + 1};
    if (field.columns > 0 && around.Contains({FLMSEPTRROW(kit_), FLMSEPTRCOL(kit_)})) {
      // A pointer on the field or just beside it would cover the text. For a field at column 20 it
      // goes to column 18.
      POSMSEPTR(kit_, {field.row, field.column - 2});
    }
  }

  void Accept() {
    frame_.Input(EntryMode::Accept);
    // A key can end a step of the pass only at a field that did not pass.
    if (edit_lines_ && kit_.key_code != Key::None) {
      edit_lines_ = false;
      // Esc and Ctrl-Esc go on to `TreatKey`; after another key the turn ends and the same field
      // is accepted again.
      zuv_.reaccept = kit_.key_code != Key::Esc && kit_.key_code != Key::CtrlEsc;
      fields().SelectCurrent();
    }
    CKFIELDS(kit_);
    GETICONS(kit_);
    zuv_.backward = edit_lines_ ? Backward::EditLines : Backward::No;
    // Going back takes precedence over the pass.
    if (GoesBack()) zuv_.backward = Backward::Yes;
  }

  void TreatKey() {
    const Key key = kit_.key_code;
    const int current = fields().current();
    // Ctrl-Esc leaves from any field, Esc and Up only from the first. This comes before
    // `TreatsKeyItself`, so a derived form does not see these keys.
    if (key == Key::CtrlEsc || (GoesBack() && current == kFirstField)) return Leave();
    if (TreatsKeyItself()) return;
    // Esc after typing only discards the typing: `Frame::Input` has not stored it, so the old
    // value is displayed again and the field stays selected.
    if (key == Key::Esc && fields().typed()) {
      fields().Display(current);
      return fields().SelectCurrent();
    }
    if (key == Key::CtrlEnter) return TreatCtrlEnter();
    if (current == kFirstField) return FirstFieldDone();
    if (current == LastField()) return LastFieldDone();

    // The move comes before the field's code, so that the code can still select another field.
    if (GoesBack()) fields().SelectPrevious();
    // A data field is certain here: the first and last fields have returned above, and
    // `TreatsKeyItself` has dealt with the delete field.
    Call(DataField(current)->code);
    // Reads the key code afresh, since the field's code may have replaced it.
    if (!zuv_.reaccept && IsStrayAlert(kit_, kit_.key_code)) {
      if (kit_.key_code != kMouseClick) kit_.Beep();
      fields().SelectCurrent();
    }
  }

  // Unlike `Complete`, keeps the action, by which the caller can tell the two endings apart.
  void Leave() { left_ = true; }

  Frame frame_;
};

// Writes the record when its fields are done. A delete goes from the first field straight to the
// delete field, and Enter or Ctrl-Enter there leads to the write. The caller's message is restored
// when the form ends.
class UpdateForm : RunningForm {
 public:
  UpdateForm(Toolkit& kit, const Form& form)
      : RunningForm(kit, form, "TorvoForm"), callers_message_(kit.mem.message) {}

  void Run() {
    WindowLayout layout = FormWindow(kit_, form_);
    // Comes after the last field, to match `DeleteField`.
    layout.fields.push_back({.kind = Field::Kind::Pause});
    RunningForm::Run(std::move(layout));
  }

 private:
  int DeleteField() const { return LastField() + 1; }
  bool Deletes() const { return zuv_.action == Action::Delete; }

  const std::string& ActionMessage() const {
    switch (zuv_.action) {
      case Action::Add: return zuv_.messages.add;
      case Action::Change: return zuv_.messages.change;
      case Action::Delete: return zuv_.messages.remove;
      default: return zuv_.messages.query;
    }
  }

  void BeforeAccept() override {
    if (edit_lines_) return;
    // The flag spares the duplicate-key message for one turn; otherwise the action's message would
    // replace it at once.
    if (!std::exchange(keeps_message_, false)) kit_.mem.message = ActionMessage();
    if (form_.message_at) {
      kit_.screen.Show(kit_.windows.back()->At(*form_.message_at), kit_.mem.message);
    }
    if (Deletes() && fields().selected() == kFirstField) TORVOHELP(kit_, "Delete");
  }

  bool TreatsKeyItself() override {
    // In a delete, Esc gives up from the delete field too, instead of stepping back.
    if (Deletes() && kit_.key_code == Key::Esc) return left_ = true;
    if (fields().current() != DeleteField()) return false;
    if (kit_.key_code == Key::Enter || kit_.key_code == Key::CtrlEnter) {
      StartEditLines(LastField());
    } else {
      if (kit_.key_code != kMouseClick) kit_.Beep();
      fields().SelectCurrent();
    }
    return true;
  }

  void TreatCtrlEnter() override { StartEditLines(kFirstDataField); }

  void FirstFieldDone() override {
    if (Deletes()) fields().Select(DeleteField());
  }

  void LastFieldDone() override {
    // An add or a change gets here twice: the first time starts the pass, and the second, with the
    // pass running, goes on to write.
    if (!edit_lines_ && !Deletes()) return StartEditLines(kFirstDataField);
    edit_lines_ = false;
    // Cleared so that the test below sees only the answer of `before_write`.
    zuv_.reaccept = false;
    if (!Deletes()) Call(form_.before_write);
    if (zuv_.reaccept) return;
    kit_.error = Write();
    if (kit_.error == Error::None) return Complete();
    // Does not return. Only a duplicate key keeps the form open, back at the first data field.
    if (kit_.error != Error::DuplicateKey) WARNFS(kit_, ErrorText(kit_.error));
    kit_.Beep();
    kit_.mem.message = zuv_.messages.duplicate;
    keeps_message_ = true;
    fields().Select(kFirstDataField);
  }

  // The file is dereferenced even when the action writes nothing, so an update form needs one in
  // `uses`.
  Error Write() {
    runtime::KeyedFile& file = *form_.uses.file;
    if (Deletes()) return file.Delete();
    if (zuv_.action == Action::Add) return file.Add();
    return zuv_.action == Action::Change ? file.Put() : Error::None;
  }

  runtime::ScopedValue<runtime::Text<30>> callers_message_;
  bool keeps_message_ = false;
};

// Has no delete field and writes no record: reaching the last field completes it, with or without
// a pass.
class MemoryForm : RunningForm {
 public:
  MemoryForm(Toolkit& kit, const Form& form) : RunningForm(kit, form, "MemForm") {}

  void Run() {
    RunningForm::Run(FormWindow(kit_, form_));
    // Up from the first data field gives the form up just as Esc does.
    if (kit_.key_code == Key::Up) kit_.key_code = Key::Esc;
  }

 private:
  /// A pause field is a button, and Ctrl-Enter presses it.
  void TreatCtrlEnter() override {
    const int current = fields().current();
    if (fields().KindOf(current) != Field::Kind::Pause) return StartEditLines(current);
    // Field 4 is entry 2 of the form's fields, as data fields start at number 2.
    Call(form_.fields[current - kFirstDataField].code);
  }

  void LastFieldDone() override { Complete(); }
};

}  // namespace

void TorvoForm(Toolkit& kit, const Form& form) { UpdateForm(kit, form).Run(); }

void MemForm(Toolkit& kit, const Form& form) { MemoryForm(kit, form).Run(); }

WindowLayout FormWindow(Toolkit& kit, const Form& form) {
  WindowLayout layout = form.window;
  if (form.message_at) {
    // A view of the kit's own message, not a copy, so the kit must outlive the layout.
    const std::span<char> message = kit.mem.message.chars();
    layout.displays.push_back(
        {*form.message_at, runtime::Characters(std::ssize(message)), message, kMessageLine});
  }
  // Replaces any fields in the form's window. The order of insertion gives the numbers that the
  // templates count on.
  layout.fields = {{.kind = Field::Kind::Passing}};
  for (const FormField& field : form.fields) layout.fields.push_back(field.field);
  layout.fields.push_back({.kind = Field::Kind::Passing});
  return layout;
}

}  // namespace toolkit
