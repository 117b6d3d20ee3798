// The table template's loop: what its keys and the mouse do.
#include "reminder/toolkit/table.h"

#include <utility>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/table_filter.h"
#include "reminder/toolkit/table_screen.h"

namespace toolkit {
namespace {

using runtime::Error;
using runtime::RecordNumber;

/// `locatordelay`: the pause in the typing after which the locator searches.
constexpr std::chrono::milliseconds kLocatorDelay{100};
/// `doubleclick`: the longest time between the two presses.
constexpr std::chrono::milliseconds kDoubleClick{200};
constexpr std::chrono::milliseconds kScrollRepeat{250};
constexpr Key kRefresh = runtime::AltKey('R');
/// The only button that a table itself lets act. "~Refresh" acts through its hot letter.
constexpr LegendKey kQueryButton[] = {{"QBE", runtime::CtrlKey('Q')}};

bool IsLocatorKey(Key key) {
  return key == Key::Backspace ||
         (runtime::IsPrintable(key) && key != runtime::CharacterKey('\xFF'));
}

class RunningTable {
 public:
  RunningTable(Toolkit& kit, const Table& table)
      : kit_(kit),
        table_(table),
        file_(*table.uses.file),
        frame_(kit, {.name = table.name,
                     .template_name = "TorvoTable",
                     .uses = table.uses,
                     .refreshkey = table.refreshkey}),
        mode_(kit.zuv.action),
        callers_record_{file_.SaveBuffer(), file_.Pointer()},
        screen_(kit, table),
        filter_(kit, table),
        page_(table, [this] { return filter_.Passes(); }) {}

  void Run() {
    if (table_.on_entry) table_.on_entry();
    FillAtEntry();
    while (!left_) {
      frame_.Renew();
      Show();
      if (TellFailure()) break;
      page_.empty() ? TreatEmpty() : Pass();
    }
    ForgetPress(kit_);
    kit_.zuv.action = mode_;
    if (mode_ == Action::Lookup) kit_.key_code = Key::Esc;
  }

 private:
  struct Click {
    int row = 0;
    pc::Instant time;
  };

  void FillAtEntry() {
    file_.RestoreBuffer(callers_record_.record);
    if (mode_ != Action::Lookup || !table_.range.contains()) return page_.FillFirst();
    page_.FillAround(callers_record_.pointer);
  }

  /// Leaves the highlighted record in the buffer.
  void Show() {
    if (!page_.empty() && IsStale()) page_.Refill();
    filter_.Rest();
    screen_.ShowList(page_);
    screen_.ShowLocator(typed_);
    if (page_.empty()) return;
    file_.RestoreBuffer(page_.highlighted().record);
    screen_.ShowHighlighted(page_);
  }

  /// Whether another station has changed or deleted the highlighted record.
  bool IsStale() {
    const TablePage::Place& listed = page_.highlighted();
    const Error error = file_.Get(listed.pointer);
    if (error != Error::None) return error == Error::RecordNotFound;
    return file_.SaveBuffer() != listed.record;
  }

  /// A list that could not be read is no empty file: the user is told, and the table leaves when
  /// it has nothing to show. Damaged records are told once each time more have been met. True if
  /// it leaves.
  bool TellFailure() {
    const Error failure = page_.TakeFailure();
    const std::ptrdiff_t damaged = page_.damaged();
    if (failure != Error::None) {
      MESSAGE(kit_, "The list is incomplete: " + std::string(ErrorText(failure)));
    } else if (damaged > told_damaged_) {
      MESSAGE(kit_, "The list is incomplete: " + runtime::DamageText(damaged));
    } else {
      return false;
    }
    told_damaged_ = damaged;
    if (!page_.empty()) return false;
    kit_.key_code = Key::Esc;
    left_ = true;
    return true;
  }

  bool ReadHighlighted() { return file_.Get(page_.highlighted().pointer) == Error::None; }

  void TreatEmpty() {
    if (table_.insert != Table::Insert::Nothing) {
      Add();
      left_ = left_ || page_.empty();
      return;
    }
    TORVOHELP(kit_, "Empty");
    Ask();
    GETICONS(kit_);
    AFTENT(kit_);
    if (kit_.key_code == Key::Handled) return;
    kit_.key_code = Key::Esc;
    left_ = true;
  }

  void Pass() {
    TORVOHELP(kit_, mode_ == Action::Lookup    ? "Lookup"
                    : mode_ == Action::Inquiry ? "Inquiry"
                                               : "Update");
    if (!typed_.empty() && !searched_ && !TypingGoesOn()) return Search();
    Ask();
    if (table_.locator && IsLocatorKey(kit_.key_code)) return Type(kit_.key_code);
    typed_.clear();
    if (kit_.zuv.pressed == Button::Left) FollowPress();
    AFTENT(kit_);
    TreatKey(kit_.key_code);
  }

  void Ask() {
    ForgetPress(kit_);
    kit_.aliases.Remove(kMouseClick);
    frame_.Input(EntryMode::Ask);
  }

  void TreatKey(Key key) {
    switch (key) {
      case Key::Esc:
      case Key::CtrlEsc: left_ = true; return;
      case Key::Ins: return Add();
      case Key::Enter: return mode_ == Action::Lookup ? Pick() : Change();
      case Key::CtrlEnter: return Change();
      case Key::Del: return Delete();
      default: break;
    }
    if (const auto command = table_.commands.find(key); command != table_.commands.end()) {
      if (ReadHighlighted()) Update(Action::Change, command->second);
      return page_.Refill();
    }
    if (filter_.TreatKey(key) || (key == kRefresh && kit_.zuv.refreshkey)) return page_.Refill();
    page_.Move(key);
  }

  void Type(Key key) {
    if (typed_.empty()) search_base_ = page_.highlighted().record;
    if (key != Key::Backspace) {
      if (std::ssize(typed_) < table_.locator->width) typed_ += runtime::CharacterOf(key);
    } else if (!typed_.empty()) {
      typed_.pop_back();
    }
    searched_ = false;
    if (typed_.empty()) Search();
  }

  /// Waits a moment for the next character, so that fast typing is not slowed by searches.
  bool TypingGoesOn() {
    pc::Machine& machine = kit_.machine;
    const pc::Instant deadline = machine.Now() + kLocatorDelay;
    while (!machine.KeyWaiting() && machine.Now() < deadline) machine.Idle(deadline);
    const std::optional<pc::Keystroke> waiting = machine.keyboard.Peek();
    return waiting && IsLocatorKey(kit_.aliases.Translate(runtime::Decode(*waiting)));
  }

  void Search() {
    searched_ = true;
    file_.RestoreBuffer(search_base_);
    if (table_.locator->store(runtime::Clip(typed_))) page_.FillAround();
  }

  void FollowPress() {
    if (const std::optional<int> row = screen_.PressedRow()) return PressRow(*row);
    if (screen_.PollScrollBar()) return HoldScrollBar(std::exchange(kit_.key_code, Key::None));
    StaysHeld();
    GETICONS(kit_);
    if (table_.query) kit_.key_code = PressedButton(kit_, kQueryButton).value_or(kit_.key_code);
  }

  void PressRow(int row) {
    page_.MoveTo(row);
    if (page_.row() != row) return;
    const Click click{row, kit_.machine.Now()};
    const std::optional<Click> last = std::exchange(last_click_, click);
    const bool is_second = last && last->row == row && click.time - last->time <= kDoubleClick;
    if (mode_ != Action::Lookup && !is_second) return;
    last_click_.reset();
    kit_.key_code = Key::Enter;
  }

  void HoldScrollBar(Key key) {
    const bool forward = key == Key::Down || key == Key::PgDn;
    const bool repeats = page_.HasMore(forward ? Direction::Forward : Direction::Backward);
    do {
      page_.Move(key);
      Show();
    } while (repeats && !page_.empty() && StaysHeld());
  }

  /// Waits for the release of the left button, but only until a held press is due to repeat.
  bool StaysHeld() {
    const pc::Instant deadline = kit_.machine.Now() + kScrollRepeat;
    SHOWMSEPTR(kit_);
    while (FFBTNDOWN(kit_, Button::Left) && kit_.machine.Now() < deadline) {
      kit_.machine.Idle(deadline);
    }
    HIDEMSEPTR(kit_);
    return kit_.machine.mouse.IsDown(Button::Left);
  }

  /// Tells whether the hook did what it was asked to.
  bool Update(Action action, const std::function<void()>& hook) {
    const runtime::ScopedValue asked(kit_.zuv.action, action);
    screen_.ShowList(page_);
    hook();
    return kit_.zuv.action == Action::None;
  }

  void Add() {
    left_ = table_.insert == Table::Insert::Leaves;
    if (table_.insert != Table::Insert::Adds) return;
    file_.Clear();
    file_.Forget();
    table_.range.prime_low();
    Update(Action::Add, table_.update) ? page_.FillAround(file_.Pointer()) : page_.Refill();
  }

  void Change() {
    const RecordNumber changed = page_.highlighted().pointer;
    if (!ReadHighlighted() || !Update(Action::Change, table_.update)) return;
    page_.Refill();
    if (page_.MoveToRecord(changed) || !table_.follows_change) return;
    if (file_.Get(changed) == Error::None && table_.range.contains()) page_.FillAround(changed);
  }

  void Delete() {
    if (table_.deletes && ReadHighlighted() && Update(Action::Delete, table_.update))
      page_.Refill();
  }

  void Pick() {
    if (!ReadHighlighted()) return;
    mode_ = Action::None;
    left_ = true;
  }

  Toolkit& kit_;
  const Table& table_;
  runtime::KeyedFile& file_;
  Frame frame_;
  Action mode_;  ///< The action that the table was entered with, and will leave with.
  TablePage::Place callers_record_;
  TableScreen screen_;
  TableFilter filter_;
  TablePage page_;
  bool left_ = false;
  std::ptrdiff_t told_damaged_ = 0;

  std::string typed_;
  bool searched_ = false;
  pc::Bytes search_base_;  ///< The record that was highlighted when the typing began.
  std::optional<Click> last_click_;
};

}  // namespace

void TorvoTable(Toolkit& kit, const Table& table) { RunningTable(kit, table).Run(); }

}  // namespace toolkit
