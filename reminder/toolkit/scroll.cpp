// Scrolling a part of the screen past the run-time.
#include "reminder/toolkit/scroll.h"

namespace toolkit {

// Clips the area to the screen and scrolls the machine's text screen directly. The cursor is set
// first, because the colours for new lines are read from its cell.
void SCROLLTA(Toolkit& kit, Area area, int count) {
  const auto on_screen = [](int place, int last, int otherwise) {
    return place >= 1 && place <= last ? place : otherwise;
  };
  const int top = on_screen(area.row, runtime::kRows, 1);
  const int left = on_screen(area.column, runtime::kColumns, 1);
  // Counted from the corrected top: row 0 with 5 rows gives 1 to 5.
  const int bottom = on_screen(top + area.rows - 1, runtime::kRows, runtime::kRows);
  const int right = on_screen(left + area.columns - 1, runtime::kColumns, runtime::kColumns);

  pc::TextScreen& text = kit.machine.video.text;
  text.cursor = {bottom, left};
  text.Scroll({top, left, bottom - top + 1, right - left + 1}, count,
              text.At(text.cursor).attribute);
}

}  // namespace toolkit
