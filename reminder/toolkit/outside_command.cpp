// Making way for an outside command.
#include "reminder/toolkit/outside_command.h"

#include "platform/runtime/commands.h"
#include "reminder/toolkit/file_manager.h"
#include "reminder/toolkit/glyphs.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/palette.h"

namespace toolkit {
namespace {

// Lends the screen to an outside command and takes it back afterwards. `StandAside` closes the
// files and covers the screen with a window, and `ZUVRUN` runs a command line within it, with this
// notice shown before a second attempt.
WindowLayout SecondRunNotice() {
  return {.at = Position{8, 13},
          .rows = 8,
          .columns = 58,
          .colours = Colours{Colour::Blue, Colour::LightGrey},
          .boxes = {{{1, 1, 8, 58}, "█▀██ ██▄█"_cp}},
          .labels = {{{2, 4}, "Your COMMAND.COM is not on the path, or is not being"},
                     {{3, 4}, "pointed to by the COMSPEC in your autoexec.bat file,"},
                     {{4, 4}, "or is not recognized by the Vorbeck Processor."},
                     {{6, 5}, "A full RUN will be attempted, hang on a moment."}}};
}

}  // namespace

void StandAside(Toolkit& kit, const std::function<void()>& command) {
  WEX_SAVE(kit);
  {
    // Covers the whole screen, and closes at the end of this block, so the old cells are back
    // before the files are reopened.
    const Window SaveScreen(kit, {.at = Position{}});
    kit.screen.HideCursor();
    command();
  }
  WEX_REOPEN(kit);
  // The queries draw the presses made meanwhile out of the driver's counts. Without them
  // `ForgetPress` would clear only what was registered, and such a press would turn up later.
  for (const Button button : {Button::Left, Button::Right, Button::Middle}) FFBTNPRS(kit, button);
  ForgetPress(kit);
}

int ZUVRUN(Toolkit& kit, std::string_view command, int mode) {
  command = runtime::Clip(command);
  int code = 0;
  StandAside(kit, [&] {
    code = RunInShell(kit, command);
    if (code < 0 && mode != 0) {
      const Window notice(kit, SecondRunNotice());
      code = RunInShell(kit, command);
    }
    // The command may have changed colours, glyphs and pointer, so they are set again while the
    // window still covers the toolkit's own screen.
    kit.screen.Blank(pc::kWholeScreen, Colours{Colour::White, Colour::Black});
    ZUVCOLOR(kit, Palette::Toolkit);
    LoadGlyphSets(kit);
    if (kit.zuv.mouse) ZUVCURSOR(kit);
  });
  return code;
}

}  // namespace toolkit
