// Pick lists.
#include "reminder/toolkit/pick_list.h"

#include <algorithm>
#include <cstdlib>

#include "reminder/toolkit/button_bar.h"
#include "reminder/toolkit/choices.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Left;
using runtime::Upper;
using enum pc::Colour;

// Shows a list of choices in a box by the cursor and turns the chosen item into a field's value.
// The `POPLISTN`, `POPLISTS` and `POPLISTH` entries reduce their value to an item number and pass
// it to `Pick`, which opens the list through `POPLIST` only if the value does not fit or F5 asks
// for it. `PickBox` runs the list itself. The outcome travels in `kit.key_code`, Enter or Esc, and
// a cancelled list also sets `zuv.backward`.
constexpr std::size_t kMostItems = 20;
constexpr int kNarrowest = 8;
constexpr int kWidest = 40;
constexpr int kLowestRow = 20;
constexpr int kBarRow = 22;
constexpr int kShadowColumns = 2;

/// F1 itself changes nothing here: the key wait shows the help.
constexpr LegendKey kBarButtons[] = {
    {"QUIT", Key::CtrlEsc}, {"CANCEL", Key::CtrlEsc}, {"DONE", Key::CtrlEnter},
    {"OK", Key::CtrlEnter}, {"HELP", Key::F1},
};

// Esc tells `Pick` that nothing was chosen, and `Backward::Yes` makes further calls of `Pick`
// return at once while it stays set.
void Cancel(Toolkit& kit) {
  kit.key_code = Key::Esc;
  kit.zuv.backward = Backward::Yes;
}

class PickBox {
 public:
  // `items` must not be empty, as the clamp needs a range from 1 up to the count. Position 0, for
  // no item yet, starts on the first one.
  PickBox(Toolkit& kit, const PickList& list, std::vector<Choice> items, int position)
      : kit_(kit),
        list_(list),
        items_(std::move(items)),
        current_(std::clamp(position, 1, count())),
        area_(ItemArea()),
        window_(kit, {.at = Position{}, .help_topic = "PopList"}) {}

  /// The chosen item, or nothing.
  std::optional<int> Run() {
    kit_.screen.HideCursor();
    DrawBox();
    if (kit_.zuv.mouse) DrawPickListBarScreen();
    while (true) {
      for (int number = 1; number <= count(); ++number) DrawItem(number);
      const Key key = NextKey();
      if (key == Key::Esc || key == Key::CtrlEsc) return std::nullopt;
      // A hot letter chooses at once: `FindHotLetter` has already moved `current_` to its item.
      if (key == Key::Enter || key == Key::CtrlEnter || FindHotLetter(key)) return current_;
      Move(key);
    }
  }

 private:
  int count() const { return static_cast<int>(items_.size()); }
  int HeadRows() const { return list_.subtitle.empty() ? 1 : 2; }

  // Keeps the box and its shadow above the button bar where the list is short enough. With 80
  // columns, three items of at most 10 characters and no subtitle, the width is 12 and the top at
  // most 15. A cursor at row 18, column 70 then puts the items at row 16, column 66, and the
  // shadow ends in row 20, column 80.
  Area ItemArea() const {
    std::size_t longest = std::max(list_.title.size(), list_.subtitle.size());
    for (const Choice& item : items_) longest = std::max(longest, item.text.size());
    const int width = std::clamp(static_cast<int>(longest) + 2, kNarrowest, kWidest);
    const Position anchor = kit_.screen.cursor();
    const int lowest_top = std::max(kLowestRow - 1 - count() - HeadRows(), 2);
    const int rightmost = runtime::kColumns - kShadowColumns - width - 1;
    return {std::min(anchor.row, lowest_top) + HeadRows(), std::min(anchor.column, rightmost) + 1,
            count(), width};
  }

  void DrawBox() {
    const Area box{area_.row - HeadRows(), area_.column - 1, count() + HeadRows() + 1,
                   area_.columns + 2};
    // The shadow comes first, so that the box then covers all but its right and lower edges.
    kit_.screen.Paint({box.row + 1, box.column + kShadowColumns, box.rows, box.columns}, Colours{});
    window_.Draw(Box{box, kit_.zuv.frametopleft + "▀"_cp + kit_.zuv.frametopright + "▌ ▐███"_cp,
                     Colours{White, LightGrey}});
    if (!list_.title.empty()) {
      // The ornaments add four cells and the box is two wider than the items, so a title cut to
      // two less than their width just fits.
      const std::string title = list_.title.substr(0, area_.columns - 2);
      window_.Draw(Label{{box.row, box.column}, "█ "_cp + title + " █"_cp, Colours{White, Cyan}});
    }
    if (list_.subtitle.empty()) return;
    DrawRow(box.row + 1, list_.subtitle, {Blue, Brown});
  }

  void DrawPickListBarScreen() {
    window_.Draw(Box{{kBarRow, 1, 1, runtime::kColumns}, "█"_cp, Colours{White, Black}});
    for (const auto& [column, legend] : {std::pair{7, " OK "}, {57, " Cancel "}, {69, " Help "}}) {
      window_.Draw(Label{{kBarRow, column}, "▌"_cp + legend + "▐"_cp, Colours{White, Cyan}});
      window_.Draw(Label{{kBarRow, column + 1}, legend, Colours{Blue, Cyan}});
    }
  }

  void DrawRow(int row, const std::string& text, Colours colours) {
    const std::string shown = Left(" " + text, area_.columns);
    // The half blocks stand one column outside the items on either side and take the row's
    // background. The row's own colours are then painted between them.
    kit_.screen.Show({row, area_.column - 1}, "▌"_cp + shown + "▐"_cp,
                     Colours{White, colours.background});
    kit_.screen.Paint({row, area_.column, 1, area_.columns}, colours);
  }

  void DrawItem(int number) {
    const Choice& item = items_[number - 1];
    const int row = area_.row + number - 1;
    const Colours colours = number == current_ ? Colours{White, Blue} : Colours{Blue, LightGrey};
    DrawRow(row, item.text, colours);
    // Looks in the row as it is shown, with its leading blank: for " Weekly" and E the index is 2.
    // A letter that is not found there colours only that blank.
    const std::size_t hot = Upper(Left(" " + item.text, area_.columns)).find(HotLetter(number));
    const int column = area_.column + (hot == std::string::npos ? 0 : static_cast<int>(hot));
    kit_.screen.Paint({row, column, 1, 1}, {Yellow, colours.background});
  }

  std::string HotLetter(int number) const { return Upper({&items_[number - 1].hot_letter, 1}); }

  /// A press counts as the key that it stands for.
  Key NextKey() {
    AskWithPointer(kit_);
    if (kit_.zuv.pressed == Button::Left) {
      // A press beside the buttons gives `Key::None`, on which the list just waits again. A press
      // on an item overrides that and chooses it: with the items from row 16, row 18 is item 3.
      kit_.key_code = PressedButton(kit_, kBarButtons).value_or(Key::None);
      if (FFBTNPRSIN(kit_, area_, Button::Left)) {
        current_ = FLBTNPRSROW(kit_, Button::Left) - area_.row + 1;
        kit_.key_code = Key::Enter;
      }
    }
    // Comes after the queries above, which need the registered press.
    ForgetPress(kit_);
    return kit_.key_code;
  }

  bool FindHotLetter(Key key) {
    if (!IsPrintable(key)) return false;
    // Starts behind the current item and comes to it last: from item 2 of 4 the order is 3, 4, 1,
    // 2. Items that share a letter are thus not always answered by the first of them.
    for (int step = 0; step < count(); ++step) {
      const int number = (current_ + step) % count() + 1;
      if (HotLetter(number) != Upper(std::string(1, CharacterOf(key)))) continue;
      current_ = number;
      return true;
    }
    return false;
  }

  void Move(Key key) {
    switch (key) {
      case Key::Up:
      case Key::Left:
      case Key::ShiftTab: current_ = current_ == 1 ? count() : current_ - 1; break;
      case Key::Down:
      case Key::Right:
      case Key::Tab: current_ = current_ % count() + 1; break;
      case Key::Home:
      case Key::PgUp: current_ = 1; break;
      case Key::End:
      case Key::PgDn: current_ = count(); break;
      default: break;
    }
  }

  Toolkit& kit_;
  // Only a reference, so the list must outlive the box.
  const PickList& list_;
  std::vector<Choice> items_;
  // The order of these members matters: `current_` and `area_` are worked out from `items_`, which
  // must be filled before them.
  int current_;
  Area area_;  ///< Of the items.
  Window window_;
};

/// The shape of all three entries. `position` is the item that the value is, or 0; `keep` makes an
/// item the value.
void Pick(Toolkit& kit, const PickList& list, int position, bool is_blank,
          const std::function<void(int)>& keep) {
  // The user is on the way back through the fields, so no list may open and no value is checked.
  if (kit.zuv.backward == Backward::Yes) return;
  const int count = static_cast<int>(Choices(list.choices).size());
  const bool is_item = position >= 1 && position <= count;
  // A blank value passes without the list only if the choices begin with a bar.
  const bool may_be_blank = is_blank && count > 0 && list.choices.starts_with('|');
  if (kit.key_code == Key::F5 || !(is_item || may_be_blank)) {
    POPLIST(kit, list, position);
    // The value is untouched, and the same field is selected again.
    if (kit.key_code == Key::Esc) return kit.fields().SelectCurrent();
  }
  // Also runs when the list was not opened, so a value that matched an item is written again as
  // the list gives it. An accepted blank has position 0 and is left alone.
  if (position > 0) keep(position);
  kit.key_code = Key::Enter;
  kit.fields().Display();
}

/// `to_number` and `from_number` are the modes of `LIST` between the value and its item.
void PickText(Toolkit& kit, const PickList& list, std::span<char> value, std::string_view to_number,
              std::string_view from_number) {
  const std::string_view text(value.data(), value.size());
  // `std::atoi` gives 0 for text that is no number, which `Pick` takes as no item.
  const int position = std::atoi(LIST(to_number, list.choices, text).c_str());
  Pick(kit, list, position, runtime::Trim(text).empty(), [&](int item) {
    const std::string chosen = LIST(from_number, list.choices, std::to_string(item));
    // `Left` is given the field's size as its limit, so that the copy stays within the field.
    std::ranges::copy(Left(chosen, std::ssize(value)), value.begin());
  });
}

}  // namespace

// `position` goes in as the item to start on. An empty list beeps, sets it to 0 and counts as
// cancelled, while cancelling an open list leaves it as it was.
void POPLIST(Toolkit& kit, const PickList& list, int& position) {
  std::vector<Choice> items = Choices(list.choices);
  if (items.empty()) {
    kit.Beep();
    position = 0;
    return Cancel(kit);
  }
  // Items past the twentieth are dropped and cannot be chosen.
  items.resize(std::min(items.size(), kMostItems));
  const std::optional<int> chosen = PickBox(kit, list, std::move(items), position).Run();
  if (!chosen) return Cancel(kit);
  position = *chosen;
  kit.key_code = Key::Enter;
}

void POPLISTN(Toolkit& kit, const PickList& list, int& position) {
  Pick(kit, list, position, position == 0, [&](int item) { position = item; });
}

void POPLISTS(Toolkit& kit, const PickList& list, std::span<char> value) {
  PickText(kit, list, value, "SN", "NS");
}

void POPLISTH(Toolkit& kit, const PickList& list, std::span<char> value) {
  PickText(kit, list, value, "HN", "NH");
}

void POPLISTH(Toolkit& kit, const PickList& list, int& value) {
  const std::string digits = std::to_string(value);
  // Hot letters are single characters, so only 0 to 9 can match one. A value such as 12 gets
  // position 0, and the list opens.
  const int position = digits.size() == 1 ? std::atoi(LIST("HN", list.choices, digits).c_str()) : 0;
  Pick(kit, list, position, value == 0, [&](int item) {
    value = std::atoi(LIST("NH", list.choices, std::to_string(item)).c_str());
  });
}

}  // namespace toolkit
