// The menu that asks where a report goes.
#include "reminder/toolkit/output_menu.h"

#include "reminder/toolkit/delivery.h"
#include "reminder/toolkit/menu.h"
#include "reminder/toolkit/message.h"
#include "reminder/toolkit/output_forms.h"

namespace toolkit {
namespace {

using enum pc::Colour;

// Opens the menu of report targets and, on entry, delivers at once if a target has already been
// chosen. The options name their procedures, which are defined under those names before the menu
// runs. After an option's procedure the menu stays open only while the target is `Now`.
constexpr Position kMenuAt{7, 21};

// Rows and columns are those of the screen. With the window at {7, 21}, row 12 and column 35 are
// the window's row 6 and column 15, the first cell inside the inner box.
MenuOption Option(int row, const std::string& text, const std::string& procedure) {
  return {.hot_letter = text.front(),
          .text = " " + text,
          .at = {row, 35},
          .width = 13,
          .procedure = procedure,
          .selected = {{Yellow, Blue}, {White, Blue}},
          .normal = {{Yellow, LightGrey}, {Blue, LightGrey}}};
}

void DeliverAsChosen(Toolkit& kit) {
  // Read once, so that a delivery that changes the target cannot set off a second one. `Ask` and
  // `Now` match nothing and deliver nothing.
  const ReportTarget target = kit.zuv.reporttarget;
  if (target == ReportTarget::Screen) SAA2SCRN(kit);
  if (target == ReportTarget::Port) SAAPRINT(kit);
  if (target == ReportTarget::File) SAACOPY(kit);
}

}  // namespace

void SAAREDIR(Toolkit& kit) {
  kit.procedures.Define("SAA2SCRN", [&kit] { SAA2SCRN(kit); });
  kit.procedures.Define("SAA_PJ", [&kit] { SAA_PJ(kit); });
  kit.procedures.Define("SAA_CJ", [&kit] { SAA_CJ(kit); });
  // The same position serves as place and design, so the options appear exactly where their rows
  // and columns say.
  TorvoSAAMenu(
      kit,
      {.name = "SAARedir",
       .form = Menu::Form::Standalone,
       .window = {.at = kMenuAt,
                  .rows = 11,
                  .columns = 40,
                  .colours = Colours{Blue, LightGrey},
                  .boxes = {ToolkitFrame(kit, {1, 1, 11, 40}), {{5, 14, 5, 15}, "┌─┐│ │└─┘"_cp}},
                  .labels = {{{3, 7}, "Direct the report output to:"}}},
       .design = kMenuAt,
       .options = {Option(12, "Screen", "SAA2SCRN"), Option(13, "Printer", "SAA_PJ"),
                   Option(14, "Disk File", "SAA_CJ")},
       .on_entry = [&kit] { DeliverAsChosen(kit); },
       .ends_after_option = [&kit] { return kit.zuv.reporttarget != ReportTarget::Now; }});
}

}  // namespace toolkit
