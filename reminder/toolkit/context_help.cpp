// The help lines at the bottom of the screen.
#include "reminder/toolkit/context_help.h"

namespace toolkit {
namespace {

using runtime::Clip;
using runtime::kColumns;
using runtime::kRows;
using runtime::Left;
using runtime::Upper;

// Keeps up to three help lines at the bottom of the screen in step with the running procedure and
// label. `TORVOHELP` reads the wanted page into `kit.yoh`, or puts a substitute there, and then
// draws it. That buffer also serves as the record of what is showing, which lets a repeated call
// return early.
constexpr int kMostLines = 3;
constexpr Colours kNotice{Colour::Black, Colour::LightGrey};

bool ReadPage(Toolkit& kit, const HelpPage& wanted) {
  kit.yoh = wanted;
  // A stored page with "TorvoHelp" right after the first character of its second line counts as
  // not found.
  return kit.help_pages.Get(K_HELP) == runtime::Error::None &&
         kit.yoh.LINE2.view().substr(1, 9) != "TorvoHelp";
}

HelpPage NotFound(HelpPage page, const std::string& name, int lines) {
  const std::string rule(75, "─"_cp[0]);
  page.LINE1 = "┌"_cp + rule + "┐"_cp;
  page.LINE2 = "│"_cp + Left("   TorvoHelp page not found: (" + Left(name + ")", 30), 75) + "│"_cp;
  page.LINE3 = "└"_cp + rule + "┘"_cp;
  // With a single help line `ShowPage` draws just `LINE1`, so the message has to move there from
  // inside the frame.
  if (lines == 1) page.LINE1 = page.LINE2;
  page.COLORFG = pc::Number(kNotice.foreground);
  page.COLORBG = pc::Number(kNotice.background);
  // The page still carries the wanted procedure and label, so asking for the same missing page
  // again does not search again.
  return page;
}

void ShowPage(Toolkit& kit) {
  const HelpPage& page = kit.yoh;
  const Colours colours{pc::ColourOf(page.COLORFG), pc::ColourOf(page.COLORBG),
                        page.COLORFG >= pc::kColours};
  const std::array<std::string_view, kMostLines> lines{page.LINE1, page.LINE2, page.LINE3};
  for (int line = 0; line < kit.zuv.helplines; ++line) {
    // With three help lines they fill rows `kRows - 2` to `kRows`. `helplines` must not exceed the
    // array, which `TORVOHELP` sees to.
    kit.screen.Show({kRows + 1 - kit.zuv.helplines + line, 1}, Left(lines[line], kColumns),
                    colours);
  }
  // Written last, over the end of the bottom line.
  kit.screen.Show({kRows, kColumns - 1}, page.SELECT);
}

void AwaitReader(Toolkit& kit) {
  const Window notice(
      kit, {.at = Position{kRows - 1, 1},
            .rows = 1,
            .colours = kNotice,
            .labels = {{{1, 17}, "Press any key after reading the following message"},
                       {{1, 66}, ":", Colours{kNotice.foreground, kNotice.background, true}}}});
  // The notice window stays open until this returns.
  kit.Ask();
}

}  // namespace

void TORVOHELP(Toolkit& kit, std::string_view label) {
  Variables& zuv = kit.zuv;
  label = Clip(label);
  if (zuv.helplines == 0 || label.empty() || Upper(zuv.template_name).starts_with("XX")) return;
  // Any other count outside 1 to 3, such as 5 or -1, becomes 3, and stays so in `zuv`.
  if (zuv.helplines < 1 || zuv.helplines > kMostLines) zuv.helplines = kMostLines;

  const auto has = [label](char sign) { return label.find(sign) != std::string_view::npos; };
  const std::string procedure = has('%') ? "%GLOBAL" : zuv.procname;
  const HelpPage wanted{.PROCNAME = Upper(procedure), .LABELNAME = Upper(label)};
  const bool showing = kit.yoh.PROCNAME == wanted.PROCNAME && kit.yoh.LABELNAME == wanted.LABELNAME;
  // Alt-F1 reads and draws the page again even if it is showing.
  if (showing && kit.key_code != runtime::AltKey(Key::F1)) return;

  const bool found = ReadPage(kit, wanted);
  if (!found) kit.yoh = NotFound(wanted, procedure + "/" + std::string(label), zuv.helplines);
  ShowPage(kit);
  if (found && has('|')) AwaitReader(kit);
}

}  // namespace toolkit
