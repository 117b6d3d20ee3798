// The menu template.
#include "reminder/toolkit/menu.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/after_input.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/frame.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::ScopedValue;
using Form = Menu::Form;

// Runs a menu as a loop of passes, each of which redraws the options and then does one thing:
// waits for input, runs the chosen option or treats the last key or press. `pending_`, `chosen_`
// and the difference between `selected_` and `last_` decide which, and `leaving_` ends the loop.
// Bars and pull-downs are separate running menus that talk through `kit.key_code`, the recorded
// mouse press and the bar's entries in `kit.zuv`. A pull-down hands a key to its bar by leaving
// with it.
bool IsLetterOf(Key key, char hot_letter) {
  return runtime::EqualIgnoringCase(std::string(1, runtime::CharacterOf(key)), {&hot_letter, 1});
}

class RunningMenu {
 public:
  RunningMenu(Toolkit& kit, Menu menu)
      : kit_(kit),
        menu_(std::move(menu)),
        frame_(kit, {.name = menu_.name, .template_name = "TorvoSAAMenu"}),
        callers_bar_(kit.zuv.menubar),
        callers_bar_name_(kit.zuv.menuname) {}

  void Run() {
    if (menu_.on_entry) menu_.on_entry();
    Open();
    while (!leaving_) Pass();
  }

 private:
  int count() const { return static_cast<int>(menu_.options.size()); }
  const MenuOption& Option(int number) const { return menu_.options[number - 1]; }
  // Options are numbered from 1 and wrap round: with four, `After(4)` is 4 % 4 + 1 = 1 and
  // `Before(1)` is 4. There has to be at least one option.
  int After(int number) const { return number % count() + 1; }
  int Before(int number) const { return number == 1 ? count() : number - 1; }

  void Open() {
    window_.emplace(kit_, menu_.window);
    // The origin is kept so that a window closed for an option reopens in the same place, where
    // the options moved below still fit it.
    menu_.window.at = window_->origin();
    for (MenuOption& option : menu_.options) {
      // Options are given in design coordinates: designed at row 5 and opened at row 8, a menu
      // moves its option from row 6 to row 9. This must happen only once.
      option.at.row += window_->origin().row - menu_.design.row;
      option.at.column += window_->origin().column - menu_.design.column;
    }
    if (menu_.form == Form::Standalone && kit_.zuv.mouse) POSMSEPTR(kit_, {11, 39});
    kit_.SetIdle("ZUV_IDLE", std::chrono::milliseconds(500));
    if (menu_.form != Form::Bar) return;

    kit_.zuv.menuname = menu_.name;
    // A pull-down compares a press with this row to see whether it was on the bar.
    kit_.zuv.menurow = Option(1).at.row;
    for (const MenuOption& option : menu_.options) {
      // Added to what the list already holds; the menu name with each entry tells the bars apart.
      kit_.zuv.menubar.push_back(
          {runtime::AreaAt(option.at, option.width), option.hot_letter, menu_.name});
    }
  }

  void Pass() {
    frame_.Renew();
    if (menu_.ends_at_pass && menu_.ends_at_pass()) return Leave(kit_.key_code);
    if (menu_.form != Form::Bar || !pending_) {
      TORVOHELP(kit_, "Choice" + std::to_string(selected_));
    }
    SHOWOPTIONS(kit_, menu_.options, selected_);
    kit_.screen.HideCursor();
    if (!pending_) return Wait();
    // The highlight differs from the last wait here only if `MoveSideways` left the key pending,
    // which is how a neighbouring pull-down opens without another wait.
    if (selected_ != last_ || chosen_) return RunOption();
    if (kit_.zuv.pressed == Button::Right) kit_.key_code = Key::Esc;
    if (!FollowPress()) TreatKey();
  }

  void Wait() {
    last_ = selected_;
    frame_.Input(EntryMode::Ask);
    ran_ = false;
    pending_ = true;
  }

  void RunOption() {
    CLEARBTNPRS(kit_);
    kit_.zuv.pressed.reset();
    // Cleared before the call, so the option's procedure does not find the press that chose it.
    kit_.zuv.leave = chosen_ = false;
    CallOption();
    kit_.aliases.Remove(kMouseClick);
    last_ = selected_;
    ran_ = true;
    if (menu_.ends_after_option && menu_.ends_after_option()) return Leave(kit_.key_code);

    constexpr std::array kEndings{Key::Enter, Key::Esc, Key::CtrlEsc, Key::Up, Key::CtrlEnter};
    // These keys ended the option and are used up. Others stay pending: if a pull-down under
    // option 2 ends with Right, the next pass moves the bar to option 3 and the one after that
    // runs it.
    if (kit_.zuv.pressed == Button::Right || std::ranges::count(kEndings, kit_.key_code) > 0) {
      DropKey();
    }
  }

  void CallOption() {
    // The procedure may show a bar of its own, which would set another row.
    const ScopedValue bar_row(kit_.zuv.menurow);
    if (menu_.closes_for_option) window_.reset();
    kit_.screen.SetOutputPosition(menu_.closes_for_option ? menu_.design : Option(selected_).at);
    kit_.procedures.Call(Option(selected_).procedure);
    // Names this menu again after the called procedure has had its turn.
    kit_.zuv.procname = menu_.name;
    kit_.zuv.template_name = "PreTorvoMenu";
    if (window_) return;
    // Keeps the key that the option left while the window is reopened, as `RunOption` still has to
    // test it.
    const ScopedValue key_code(kit_.key_code);
    window_.emplace(kit_, menu_.window);
  }

  /// False if a press of the left button, if any, was not for this menu or its bar.
  bool FollowPress() {
    if (kit_.zuv.pressed != Button::Left) return false;
    GETICONS(kit_);
    for (int number = 1; number <= count(); ++number) {
      const MenuOption& option = Option(number);
      if (!FFBTNPRSIN(kit_, runtime::AreaAt(option.at, option.width - 1), Button::Left)) continue;
      Choose(number);
      return true;
    }
    const int row = FLBTNPRSROW(kit_, Button::Left);
    if (menu_.form != Form::PullDown || row == 0 || row != kit_.zuv.menurow) return false;
    // The press is not forgotten here, so the bar can still find it and choose the option under
    // it.
    Leave(Key::None);
    return true;
  }

  void TreatKey() {
    const bool bar = menu_.form == Form::Bar;
    switch (kit_.key_code) {
      case Key::Left:
      case Key::ShiftTab: return MoveSideways(Before(selected_));
      case Key::Right:
      case Key::Tab: return MoveSideways(After(selected_));
      case Key::Enter: return Choose(selected_);
      case Key::Esc:
      case Key::CtrlEsc: return Leave(Key::None);
      case Key::Up: return bar ? TreatOtherKey() : Highlight(Before(selected_));
      case Key::Down: return bar ? Choose(selected_) : Highlight(After(selected_));
      case Key::Home: return Highlight(1);
      case Key::End: return Highlight(count());
      default: return TreatOtherKey();
    }
  }

  void MoveSideways(int number) {
    // The bar gets the key and moves to the neighbour.
    if (menu_.form == Form::PullDown) return Leave(kit_.key_code);
    selected_ = number;
    // A key that came back from a pull-down opens the neighbouring one.
    pending_ = menu_.form == Form::Bar && ran_;
  }

  void TreatOtherKey() {
    const Key key = kit_.key_code;
    // Asked before the menu's own letters, so a letter that both have goes to the bar.
    if (menu_.form == Form::PullDown && IsForTheBar(key)) return Leave(key);
    // The search starts after the highlighted option and reaches that one last: from 2 of 5 it
    // tries 3, 4, 5, 1, 2. Pressing a shared letter again therefore goes on to the next option
    // that has it.
    for (int tried = 0, number = After(selected_); tried < count(); ++tried) {
      if (IsLetterOf(key, Option(number).hot_letter)) return Choose(number);
      number = After(number);
    }
    AFTENT(kit_);
    if (kit_.key_code != Key::None && kit_.key_code != Key::Handled) kit_.Beep();
    DropKey();
  }

  bool IsForTheBar(Key key) const {
    return key >= Key::Esc && std::ranges::any_of(kit_.zuv.menubar, [&](const BarOption& option) {
             return option.menuname == kit_.zuv.menuname && IsLetterOf(key, option.hot_letter);
           });
  }

  void Highlight(int number) {
    selected_ = number;
    DropKey();
  }

  void Choose(int number) {
    selected_ = number;
    // Needed because the chosen option is often the one already highlighted, where `selected_`
    // equals `last_`. The key stays pending, so the next pass shows the highlight and then runs
    // the option.
    chosen_ = true;
    kit_.key_code = Key::None;
  }

  void DropKey() {
    ForgetPress(kit_);
    kit_.key_code = Key::None;
    // Makes the next pass wait for new input.
    pending_ = false;
  }

  /// The caller gets `key` to treat.
  void Leave(Key key) {
    kit_.key_code = key;
    leaving_ = true;
  }

  Toolkit& kit_;
  Menu menu_;
  // The order of these fields matters: the frame takes its name from `menu_`, which has to exist
  // first. At the end the window goes first, then the caller's bar comes back, and the frame
  // closes after both.
  Frame frame_;
  ScopedValue<std::vector<BarOption>> callers_bar_;
  ScopedValue<std::string> callers_bar_name_;
  std::optional<Window> window_;
  int selected_ = 1;
  int last_ = 1;          ///< Highlighted at the last wait.
  bool pending_ = false;  ///< The last key or press is still to be treated.
  bool chosen_ = false;
  bool ran_ = false;  ///< An option's procedure has run since the last wait.
  bool leaving_ = false;
};

}  // namespace

void TorvoSAAMenu(Toolkit& kit, Menu menu) { RunningMenu(kit, std::move(menu)).Run(); }

void SHOWOPTIONS(Toolkit& kit, std::span<const MenuOption> options, int selected) {
  const runtime::KeptOutput output(kit.screen);
  int number = 0;
  for (const MenuOption& option : options) {
    // Counts from 1, so a `selected` of 0 highlights nothing.
    const OptionColours& colours = ++number == selected ? option.selected : option.normal;
    // Cut or filled up to the width, so the colours cover the whole option.
    const std::string text = runtime::Left(option.text, option.width);
    kit.screen.Show(option.at, text, colours.text);
    // Takes the first exact match, case included: 'x' in "Exit" paints the second column. A letter
    // that is not in the visible text gets no paint but still works as a key.
    if (const std::size_t hot = text.find(option.hot_letter); hot != std::string::npos) {
      kit.screen.Paint({option.at.row, option.at.column + static_cast<int>(hot), 1, 1},
                       colours.hot_letter);
    }
  }
}

}  // namespace toolkit
