// The fatal error screen.
#include "reminder/toolkit/fatal_error.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/pc/console.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

using runtime::Digits;
using runtime::Left;

// Fills a full screen with what is known about an error and waits for a key. `WARNOK` lays values
// from the kit over a fixed form of captions and returns to its caller, while `WARNFS` shows the
// same screen and then unwinds to `PROGEXIT`. Both report `kit.error` as it stands, so it has to
// be set before the call.
constexpr Colours kAlarm{Colour::Red, Colour::LightGrey};
constexpr Colours kValue{Colour::White, Colour::LightGrey};

// Holds the captions only. `WARNOK` places each value by its own coordinates, so a caption and its
// value must move together: "Program:" fills columns 8 to 15 of row 18, and its value starts at
// 16.
WindowLayout FatalErrorScreen() {
  return {.at = Position{},
          .colours = Colours{Colour::Blue, Colour::LightGrey},
          .boxes = {{pc::kWholeScreen, "█▀██\0██▄█"_cp, kAlarm}},
          .labels = {
              {{3, 20}, "███████ ██████   ██████   ██████  ██████ "_cp, kAlarm},
              {{4, 20}, "██      ██   ██  ██   ██ ██    ██ ██   ██"_cp, kAlarm},
              {{5, 20}, "█████   ██████   ██████  ██    ██ ██████ "_cp, kAlarm},
              {{6, 20}, "██      ██  ██   ██  ██  ██    ██ ██  ██ "_cp, kAlarm},
              {{7, 20}, "███████ ██   ██  ██   ██  ██████  ██   ██"_cp, kAlarm},
              {{8, 5}, "An error has occured during the operation of your software package that"},
              {{9, 5}, "has made it impossible to continue.  If you are just starting use of"},
              {{10, 5}, "the program on this system, you may not have the appropriate directories"},
              {{11, 5}, "or paths set up.  Please check your instructions for correct procedures."},
              {{12, 5}, "The message below may help you find the problem and resolve it yourself."},
              {{14, 5}, "If you need to contact us, the following information will be helpful in"},
              {{15, 5}, "determining the problem.  If a printer is available, a screen-print will"},
              {{16, 5}, "be useful.  If not, please note the following details."},
              {{18, 8}, "Program:"},
              {{18, 32}, "Procedure:"},
              {{18, 54}, "Action:"},
              {{19, 12}, "Exe:"},
              {{19, 31}, "Error Code:"},
              {{20, 5}, "Error Text:"},
              {{21, 8}, "Message:"},
              {{24, 21}, "Press any key to exit from the program."},
          }};
}

}  // namespace

void WARNOK(Toolkit& kit, std::optional<std::string_view> message) {
  const std::string_view error_text = ErrorText(kit.error);
  Window window(kit, FatalErrorScreen());
  kit.zuv.statusline = false;
  kit.screen.HideCursor();
  window.Draw(Label{{18, 16}, Left(kit.program, 8), kValue});
  window.Draw(Label{{18, 42}, Left(kit.zuv.procname, 8), kValue});
  // Shown as the enumerator's number, so reordering `Action` changes what this screen reports.
  window.Draw(Label{{18, 61}, Format(Digits(1), static_cast<int>(kit.zuv.action)), kValue});
  window.Draw(Label{{19, 16}, Left(kit.program, 8), kValue});
  window.Draw(Label{{19, 42}, Format(Digits(3), static_cast<int>(kit.error)), kValue});
  window.Draw(Label{{20, 16}, Left(error_text, 60), kValue});
  // Two lines of the message, which none of the program's fills.
  const std::vector<std::string_view> lines = pc::BrokenLines(message.value_or(error_text), 60);
  // Rows 21 and 22 are used. The rest of a longer message is dropped.
  for (int line = 0; line < std::min<int>(2, std::ssize(lines)); ++line) {
    window.Draw(Label{{21 + line, 16}, Left(lines[line], 60), kValue});
  }
  AskWithPointer(kit);
}

void WARNFS(Toolkit& kit, std::string_view message) {
  // Set before the throw, because `Restart` carries only the name of the procedure to go to.
  kit.procedures.exit_code = 1;
  WARNOK(kit, message);
  throw runtime::Restart{"PROGEXIT"};
}

}  // namespace toolkit
