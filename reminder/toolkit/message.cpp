// The one-line message box.
#include "reminder/toolkit/message.h"

#include <algorithm>
#include <vector>

#include "platform/pc/console.h"
#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

constexpr int kTextColumns = 64;

/// The text on the box's first line, and what does not fit there on the second.
std::vector<Label> MessageLines(std::string_view text) {
  const std::vector<std::string_view> lines = pc::BrokenLines(runtime::Clip(text), kTextColumns);
  std::vector<Label> labels;
  for (int line = 0; line < std::min<int>(2, std::ssize(lines)); ++line) {
    labels.push_back({{2 + line, 3}, runtime::Centre(lines[line], kTextColumns)});
  }
  return labels;
}

}  // namespace

Box ToolkitFrame(const Toolkit& kit, Area area, std::optional<Colours> colours) {
  const Variables& zuv = kit.zuv;
  return {area,
          zuv.frametopleft + "▀"_cp + zuv.frametopright + "▌ ▐"_cp + zuv.framebottomleft + "▄"_cp +
              zuv.framebottomright,
          colours};
}

void MESSAGE(Toolkit& kit, std::string_view text) {
  // The box has help lines of its own, and the screen's come back with the cells under them.
  const runtime::ScopedValue screens_page(kit.yoh);
  std::optional<Window> help_lines;
  if (kit.zuv.helplines > 0) {
    help_lines.emplace(kit, WindowLayout{.at = Position{runtime::kRows + 1 - kit.zuv.helplines, 1},
                                         .rows = kit.zuv.helplines});
  }
  TORVOHELP(kit, "%Message");

  std::vector<Label> labels = MessageLines(text);
  labels.push_back({{4, 27}, "Press Enter", Colours{Colour::Yellow, Colour::Red}});
  const Window window(kit, {.at = Position{12, 7},
                            .rows = 5,
                            .columns = 68,
                            .colours = Colours{Colour::White, Colour::Red},
                            .boxes = {ToolkitFrame(kit, {1, 1, 5, 68})},
                            .labels = std::move(labels)});
  kit.screen.HideCursor();
  AskWithPointer(kit);
  ForgetPress(kit);
}

}  // namespace toolkit
