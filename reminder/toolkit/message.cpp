// The one-line message box.
#include "reminder/toolkit/message.h"

#include "platform/runtime/scoped_value.h"
#include "reminder/toolkit/context_help.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

constexpr int kTextColumns = 64;

/// The text on the box's first line, and what does not fit there on the second, broken at a blank
/// where it can be.
std::vector<Label> MessageLines(std::string_view text) {
  text = runtime::Clip(text);
  std::size_t end = text.size();
  if (std::ssize(text) > kTextColumns) {
    end = text.rfind(' ', kTextColumns);
    if (end == std::string_view::npos || end == 0) end = kTextColumns;
  }
  std::vector<Label> lines{{{2, 3}, runtime::Centre(text.substr(0, end), kTextColumns)}};
  const std::string_view rest = runtime::Trim(text.substr(end));
  if (!rest.empty()) lines.push_back({{3, 3}, runtime::Centre(rest, kTextColumns)});
  return lines;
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
