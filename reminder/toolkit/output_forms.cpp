// The forms that complete the choice of a report's target.
#include "reminder/toolkit/output_forms.h"

#include <algorithm>
#include <utility>

#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/delivery.h"
#include "reminder/toolkit/form.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Field;
using enum pc::Colour;

// Runs two forms, one that sends a report to a port and one that copies it to a file. The shared
// base class builds the frame and buttons and hands `MemForm` its hooks, while each derived class
// adds its own fields and says how to deliver. Field code and hooks steer the form through `kit`:
// `Continue` selects a field and asks for another pass, and `zuv.leave` ends the form. Field
// numbers follow from the order in `form_.fields`, with OK as the last one.
constexpr int kFormColumns = 71;
constexpr int kButtonWidth = 26;
constexpr Colours kPaper{Blue, LightGrey};
constexpr Colours kEntry{Black, LightGrey};
constexpr Colours kButton{DarkGrey, LightGrey};
constexpr Colours kSelectedButton{Yellow, LightGrey, true};

/// What both forms have: a frame, and the buttons OK and Cancel below their own fields.
class OutputForm {
 public:
  virtual ~OutputForm() = default;
  // The callbacks in `form_` hold `this`, so a copy would still call into the object it was copied
  // from.
  OutputForm(const OutputForm&) = delete;
  OutputForm& operator=(const OutputForm&) = delete;

  void Run() {
    form_.before_accept = [this] { BeforeAccept(); };
    form_.after_accept = [this] { AfterAccept(); };
    MemForm(kit_, form_);
    // The press that ended the form is not for the menu behind it.
    ForgetPress(kit_);
    kit_.key_code = Key::None;
  }

 protected:
  // The buttons' text stands three rows above the last row, which leaves room for their own
  // frames: with 15 rows the text is in row 12 and the frames take rows 11 to 13.
  OutputForm(Toolkit& kit, std::string name, int top_row, int rows)
      : kit_(kit),
        form_{.name = std::move(name),
              .window = {.at = Position{top_row, 5},
                         .rows = rows,
                         .columns = kFormColumns,
                         .colours = kPaper,
                         .boxes = {ToolkitFrame(kit, {1, 1, rows, kFormColumns})}}},
        ok_at_{rows - 3, 6},
        cancel_at_{rows - 3, 41} {}

  /// After the form's own fields.
  void AddButtons(std::string help) {
    // OK is a field and takes keys, while Cancel is only drawn and is reached by mouse through
    // `AfterAccept`. `OkField` counts on OK being added last.
    for (const Position at : {ok_at_, cancel_at_}) {
      form_.window.boxes.push_back(
          {{at.row - 1, at.column - 1, 3, kButtonWidth + 2}, "┌─┐│ │└─┘"_cp, kButton});
    }
    form_.window.labels.push_back({cancel_at_, runtime::Centre("Cancel", kButtonWidth), kButton});
    form_.fields.push_back({.field = {.kind = Field::Kind::Pause,
                                      .at = ok_at_,
                                      .colours = kButton,
                                      .editing = kSelectedButton,
                                      .prompt = runtime::Centre("OK", kButtonWidth)},
                            .help = std::move(help),
                            .code = [this] { TreatKeyOnOk(); }});
  }

  // Any target other than `Ask` and `Now` ends the form before it takes more input.
  virtual void BeforeAccept() {
    const ReportTarget target = kit_.zuv.reporttarget;
    if (target != ReportTarget::Ask && target != ReportTarget::Now) kit_.zuv.leave = true;
  }

  // Clicks are recognised by `zuv.pressed` and the registered press, not by the key code, so they
  // still count after a field's code has cleared the key through `Refuse`. Cancel also clears
  // `reaccept`, which that same `Refuse` has set.
  virtual void AfterAccept() {
    if (IsPressed(cancel_at_)) {
      kit_.zuv.reaccept = false;
      kit_.zuv.leave = true;
    } else if (IsPressed(ok_at_)) {
      Continue(ClickOk() ? LastField() : kFirstDataField);
    } else if (kit_.zuv.backward == Backward::EditLines && kit_.fields().current() == OkField()) {
      PressOk();
    }
  }

  virtual bool Deliver() = 0;
  /// False if the form is to stay open for another try.
  virtual bool ClickOk() { return Deliver(); }

  /// Goes on in that field, the key having been dealt with.
  void Continue(int field) {
    // The key is cleared so that it does not act a second time in the field that is now selected.
    kit_.fields().Select(field);
    kit_.key_code = Key::None;
    kit_.zuv.reaccept = true;
  }

  void Refuse() {
    // A click gets no beep, since it may be meant for one of the buttons, which `AfterAccept`
    // looks at.
    if (kit_.key_code != kMouseClick) kit_.Beep();
    Continue(kit_.fields().current());
  }

  // For the port form, with copies, group, seven ports and OK, this is `kFirstDataField` + 9.
  // `LastField` is one past it, where no field stands, and selecting it finishes the form.
  int OkField() const { return kFirstDataField + static_cast<int>(form_.fields.size()) - 1; }
  int LastField() const { return OkField() + 1; }

  Toolkit& kit_;
  Form form_;

 private:
  bool IsPressed(Position button) {
    // Presses are registered in screen positions, so the button's corner is converted from the
    // window's. The area starts one cell up and left of the text and so takes in the button's
    // frame.
    const Position corner = kit_.windows.back()->At({button.row - 1, button.column - 1});
    return kit_.zuv.pressed == Button::Left &&
           FFBTNPRSIN(kit_, runtime::AreaAt(corner, kButtonWidth + 2, 3), Button::Left);
  }

  // From the keyboard the form finishes whatever `Deliver` returns. A click goes through `ClickOk`
  // instead, and false there leads back to the first field.
  void PressOk() {
    Deliver();
    Continue(LastField());
  }

  // Shift+Tab is turned into Esc, and Esc and Up keep their key code, so these three are left for
  // the form to act on.
  void TreatKeyOnOk() {
    switch (kit_.key_code) {
      case Key::Enter:
      case Key::CtrlEnter: return PressOk();
      case Key::Tab: return Continue(kFirstDataField);
      case Key::ShiftTab: kit_.key_code = Key::Esc; return;
      case Key::Esc:
      case Key::Up: return;
      default: return Refuse();
    }
  }

  Position ok_at_;
  Position cancel_at_;
};

/// A port's radio button. The ports stand in two columns, and each names its neighbours.
struct Device {
  std::string_view name;
  Position at;
  const char* help;
  std::string_view above;
  std::string_view below;
  std::string_view beside;
};

// Up and Down go round within a column, so Lpt3 leads down to Lpt1 and Com4 to Com1. Com4 has no
// port next to it and names itself, so Left and Right stay there. The names must match what
// `x_p.device` holds, because `Chosen` searches by them.
constexpr Device kDevices[] = {
    {"Lpt1", {6, 22}, "x_p:PrnNull", "Lpt3", "Lpt2", "Com1"},
    {"Com1", {6, 43}, "x_p:Com1Null", "Com4", "Com2", "Lpt1"},
    {"Lpt2", {7, 22}, "x_p:Lpt1Null", "Lpt1", "Lpt3", "Com2"},
    {"Com2", {7, 43}, "x_p:Com2Null", "Com1", "Com3", "Lpt2"},
    {"Lpt3", {8, 22}, "x_p:Lpt2Null", "Lpt2", "Lpt1", "Com3"},
    {"Com3", {8, 43}, "x_p:Com3Null", "Com2", "Com4", "Lpt3"},
    {"Com4", {9, 43}, "x_p:Lpt3Null", "Com3", "Com1", "Com4"},
};

class PortForm : public OutputForm {
 public:
  explicit PortForm(Toolkit& kit) : OutputForm(kit, "SAA_PJ", 4, 15) {
    kit.x_p.Copies = 1;
    // The H is drawn over the first letter of the question in another colour, as a sign that Alt+H
    // leads to the copies.
    form_.window.labels = {
        {{3, 27}, "How many copies?"}, {{3, 27}, "H", kEntry}, {{4, 27}, "To which device?"}};
    form_.fields = {{.field = {.at = {3, 45},
                               .picture = runtime::Digits(3),
                               .variable = &kit.x_p.Copies,
                               .colours = kEntry},
                     .help = "x_p:Copies"},
                    {.field = {.kind = Field::Kind::Pause, .at = {5, 24}},
                     .help = "x_p:ButtonNull",
                     .code = [this] { TreatKeyInGroup(); }}};
    for (const Device& device : kDevices) AddRadioButton(device);
    AddButtons("x_p:Com4Null");
  }

 private:
  // Must agree with the order in the constructor: copies first, then the group, then the ports.
  static constexpr int kGroupField = kFirstDataField + 1;

  void AddRadioButton(const Device& device) {
    std::vector<Label>& labels = form_.window.labels;
    // This character has the paper's colour on the paper and is not seen. The visible mark is
    // drawn one column to its right by `BeforeAccept`.
    labels.push_back({device.at, "\xEE", Colours{kPaper.background, kPaper.background}});
    labels.push_back({{device.at.row, device.at.column + 5}, runtime::Upper(device.name)});
    // The code keeps a reference to `device`, which stays valid because it refers to an element of
    // the static table.
    form_.fields.push_back(
        {.field = {.kind = Field::Kind::Passing, .at = device.at},
         .help = device.help,
         .code = [this, &device] { RADIOB(kit_, [&] { kit_.x_p.device = device.name; }); }});
  }

  const Device& Chosen() const {
    return *std::ranges::find(kDevices, kit_.x_p.device.view(), &Device::name);
  }

  void BeforeAccept() override {
    OutputForm::BeforeAccept();
    Window& window = *kit_.windows.back();
    // All marks are drawn again on each pass, so the old choice loses its mark when `MoveTo` or a
    // radio button has changed `x_p.device`.
    for (const Device& device : kDevices) {
      const std::string& mark = &device == &Chosen() ? kit_.zuv.radioon : kit_.zuv.radiooff;
      window.Draw(Label{{device.at.row, device.at.column + 1}, mark});
    }
    if (kit_.fields().selected() == kGroupField) {
      kit_.screen.ShowCursor(window.At({Chosen().at.row, Chosen().at.column + 2}));
    }
  }

  void AfterAccept() override {
    if (kit_.key_code == runtime::AltKey('H')) Continue(kFirstDataField);
    OutputForm::AfterAccept();
  }

  bool Deliver() override { return SAAPRINT(kit_); }

  // The arrows change the port and stay in the group. Enter delivers at once without going through
  // OK, and a failed delivery leads back to the copies. Tab skips the seven port fields.
  void TreatKeyInGroup() {
    switch (kit_.key_code) {
      case Key::Up: return MoveTo(Chosen().above);
      case Key::Down: return MoveTo(Chosen().below);
      case Key::Left:
      case Key::Right: return MoveTo(Chosen().beside);
      case Key::Enter:
      case Key::CtrlEnter: return Continue(Deliver() ? LastField() : kFirstDataField);
      case Key::Tab: return Continue(OkField());
      case Key::ShiftTab:
      case Key::Esc: return Continue(kFirstDataField);
      default: return Refuse();
    }
  }

  void MoveTo(std::string_view device) {
    kit_.x_p.device = device;
    Continue(kGroupField);
  }
};

class FileForm : public OutputForm {
 public:
  explicit FileForm(Toolkit& kit) : OutputForm(kit, "SAA_CJ", 8, 8) {
    // The field edits the characters of `x_p.FileName` in place, and its picture is as long as
    // that storage.
    const std::span<char> name = kit.x_p.FileName.chars();
    form_.window.labels = {{{2, 12}, "Filename:"}};
    form_.fields = {{.field = {.at = {2, 21},
                               .picture = runtime::Characters(static_cast<int>(name.size())),
                               .variable = name,
                               .colours = kEntry},
                     .help = "x_p:FileName",
                     .code = [this] { TreatKeyInName(); }}};
    AddButtons("");
  }

 private:
  bool Deliver() override { return SAACOPY(kit_); }

  // Only a blank name keeps the form open. Once there is a name, the form finishes whatever
  // `Deliver` returns.
  bool ClickOk() override {
    if (!RequireName()) return false;
    Deliver();
    return true;
  }

  void TreatKeyInName() {
    // Other keys are left to the form. Tab and Shift+Tab both lead to OK, as there is no other
    // field to go to, but a blank name holds the user here.
    if (kit_.key_code != Key::Tab && kit_.key_code != Key::ShiftTab) return;
    Continue(RequireName() ? OkField() : kFirstDataField);
  }

  bool RequireName() {
    if (kit_.x_p.FileName.IsBlank()) kit_.Beep();
    return !kit_.x_p.FileName.IsBlank();
  }
};

}  // namespace

void SAA_PJ(Toolkit& kit) { PortForm(kit).Run(); }

void SAA_CJ(Toolkit& kit) { FileForm(kit).Run(); }

}  // namespace toolkit
