// Opening, drawing and closing windows.
#include "platform/runtime/window.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace runtime {
namespace {

/// 0 for the first of `count` rows or columns, 2 for the last, 1 for those between.
int Third(int index, int count) {
  // A single row or column counts as the first, so it never takes the last one's characters or its
  // shade.
  if (index == 0) return 0;
  return index == count - 1 ? 2 : 1;
}

}  // namespace

Window::Window(Runtime& runtime, WindowLayout layout)
    : runtime_(runtime),
      area_(AreaAt(layout.at.value_or(runtime.screen.Place(layout.rows, layout.columns)),
                   layout.columns, layout.rows)),
      help_topic_(std::move(layout.help_topic)),
      cursor_(runtime.machine.video.text.cursor),
      cursor_shape_(runtime.machine.video.text.cursor_shape) {
  // The cells are saved before anything is drawn, row by row; the destructor relies on that order.
  for (int row = 1; row <= area_.rows; ++row) {
    for (int column = 1; column <= area_.columns; ++column) {
      covered_.push_back(runtime.machine.video.text.At(At({row, column})));
    }
  }
  if (layout.colours) runtime.screen.Blank(area_, layout.colours);
  for (const Box& box : layout.boxes) Draw(box);
  for (const Label& label : layout.labels) Draw(label);
  // The fields come last because boxes and labels would draw over them. Their places count from
  // `origin()`, so `area_` has to be settled by now.
  fields_.emplace(runtime, origin(), std::move(layout.fields), std::move(layout.displays));
  runtime.windows.push_back(this);
  runtime.key_code = Key::None;
}

Window::~Window() {
  pc::TextScreen& text = runtime_.machine.video.text;
  // Turns the index back into a place: with 80 columns, cell 85 is row 2, column 6. Whatever has
  // since been drawn there is overwritten, so overlapping windows must close in the reverse order
  // of opening.
  for (int cell = 0; cell < std::ssize(covered_); ++cell) {
    text.Put(At({cell / area_.columns + 1, cell % area_.columns + 1}), covered_[cell]);
  }
  runtime_.screen.ShowCursor(cursor_, cursor_shape_);
  std::erase(runtime_.windows, this);
}

void Window::Draw(const Box& box) {
  const Area& area = box.area;
  for (int row = 0; row < area.rows; ++row) {
    for (int column = 0; column < area.columns; ++column) {
      const int down = Third(row, area.rows);
      const int across = Third(column, area.columns);
      // The bottom right corner is 2 * 3 + 2 = 8, the ninth character. A string of another length
      // than one or nine can make `at` throw.
      const char character = box.characters.at(box.characters.size() == 1 ? 0 : down * 3 + across);
      if (character == '\0') continue;
      const bool shaded = box.shade && (down == 2 || across == 2);
      runtime_.screen.Show(At({area.row + row, area.column + column}), {&character, 1},
                           shaded ? box.shade : box.colours);
    }
  }
}

void Window::Draw(const Label& label) {
  runtime_.screen.Show(At(label.at), label.text, label.colours);
}

}  // namespace runtime
