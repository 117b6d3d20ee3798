// The one-line message box.
#include "reminder/toolkit/message.h"

#include "reminder/toolkit/mouse.h"

namespace toolkit {

Box ToolkitFrame(const Toolkit& kit, Area area, std::optional<Colours> colours) {
  const Variables& zuv = kit.zuv;
  return {area,
          zuv.frametopleft + "▀"_cp + zuv.frametopright + "▌ ▐"_cp + zuv.framebottomleft + "▄"_cp +
              zuv.framebottomright,
          colours};
}

void MESSAGE(Toolkit& kit, std::string_view text) {
  const Window window(kit,
                      {.at = Position{12, 7},
                       .rows = 5,
                       .columns = 68,
                       .colours = Colours{Colour::White, Colour::Red},
                       .boxes = {ToolkitFrame(kit, {1, 1, 5, 68})},
                       .labels = {{{2, 3}, runtime::Centre(text, 64)},
                                  {{4, 27}, "Press Enter", Colours{Colour::Yellow, Colour::Red}}}});
  kit.screen.HideCursor();
  AskWithPointer(kit);
  ForgetPress(kit);
}

}  // namespace toolkit
