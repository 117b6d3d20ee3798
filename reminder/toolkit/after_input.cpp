// What the templates call after an input step.
#include "reminder/toolkit/after_input.h"

#include <utility>

#include "platform/runtime/help_window.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Fields;

/// How far right of a field a press still means it.
constexpr int kReach = 10;

bool IsPushField(const Toolkit& kit, Area field) {
  const std::uint8_t mark = kit.machine.video.text.At({field.row, field.column}).character;
  return mark == 0xEE || mark == 0xF0;
}

bool IsPressed(Toolkit& kit, int number) {
  Area area = kit.fields().AreaOf(number);
  if (IsPushField(kit, area)) {
    return FFBTNPRSIN(kit, {area.row, area.column + 1, 1, kReach}, Button::Left);
  }
  area.columns += kReach;
  // What cannot be seen cannot be meant: a press must not end a form through its last field.
  return kit.fields().KindOf(number) != runtime::Field::Kind::Passing &&
         FFBTNPRSIN(kit, area, Button::Left);
}

void GoToField(Toolkit& kit, int number) {
  Fields& fields = kit.fields();
  const int current = fields.current();
  kit.zuv.reaccept = true;
  if (current > 0 && !fields.Store(current)) {
    kit.Beep();
    return fields.SelectCurrent();
  }
  fields.Select(number);
  if (IsPushField(kit, fields.AreaOf(number))) {
    kit.zuv.returnfield = current == number ? current + 1 : current;
    kit.key_code = Key::Enter;
  } else {
    kit.zuv.clickedfield = number;
    fields.ChooseItemAt(number, *LastPress(kit, Button::Left));
  }
}

/// Prompts and list marks are no buttons.
bool IsPrompt(std::string_view label) {
  return label.find_first_of("»:↨↓"_cp) != std::string_view::npos ||
         (label != "?" && label.find('?') != std::string_view::npos);
}

}  // namespace

void AFTENT(Toolkit& kit) {
  if (kit.key_code != Key::F1) return;
  {
    const ShownPointer pointer(kit);
    runtime::ShowHelp(kit);
  }
  if (kit.zuv.mouse) {
    INITMSE(kit);
    ZUVCURSOR(kit);
  }
  ForgetPress(kit);
  kit.key_code = Key::Handled;
}

void CKFIELDS(Toolkit& kit) {
  kit.zuv.clickedfield = 0;
  if (kit.zuv.pressed != Button::Left) return;
  kit.zuv.returnfield = 0;
  for (int number = kit.fields().count() - 1; number >= 2; --number) {
    if (IsPressed(kit, number)) return GoToField(kit, number);
  }
}

void GETICONS(Toolkit& kit) {
  if (kit.zuv.pressed != Button::Left) return;
  const Fields& fields = kit.fields();
  // A radio item, being one letter in a colour of its own, would pass for a hot letter.
  if (fields.count() > 0 && (kit.zuv.clickedfield == fields.selected() ||
                             FFBTNPRSIN(kit, fields.AreaOf(fields.selected()), Button::Left))) {
    return;
  }

  const Key before = kit.key_code;
  const std::string label(runtime::Trim(FSBTNPRSICON(kit, Button::Left)));
  if (label.size() == 1) kit.key_code = before;
  if (kit.key_code != before && !IsPrompt(label)) kit.zuv.reaccept = false;
}

void RADIOB(Toolkit& kit, const std::function<void()>& choose, int field) {
  const int returnfield = std::exchange(kit.zuv.returnfield, 0);
  if (field <= 0 && returnfield <= 0) return;
  choose();
  kit.fields().Display();
  kit.fields().Select(field > 0 ? field : returnfield);
  kit.zuv.reaccept = true;
}

}  // namespace toolkit
