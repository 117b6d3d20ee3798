// The toolkit's side of the program's beginning and end.
#include "reminder/toolkit/startup.h"

#include "reminder/toolkit/file_manager.h"
#include "reminder/toolkit/glyphs.h"
#include "reminder/toolkit/idle.h"
#include "reminder/toolkit/mouse.h"
#include "reminder/toolkit/palette.h"

namespace toolkit {
namespace {

void StartMouse(Toolkit& kit) {
  INITMSE(kit);
  // Without a mouse this returns before `zuv.mouse` is set. That flag later decides whether a list
  // gets a scroll bar and whether `PROGEXIT` hides the pointer.
  if (!FFMSEPRESENT(kit)) return;
  ZUVCURSOR(kit);
  kit.zuv.mouse = true;
  POSMSEPTR(kit, {2, 1});
}

void CentreMessages(FormMessages& messages) {
  constexpr int kMessageLine = 30;
  for (std::string* text : {&messages.add, &messages.change, &messages.view, &messages.duplicate,
                            &messages.query, &messages.remove}) {
    *text = runtime::Centre(*text, kMessageLine);
  }
}

void InstallAliases(runtime::AliasTable& aliases) {
  aliases.Remove(Key::F1);
  aliases.Install(Key::F2, Key::CtrlEnter);
  aliases.Install(Key::F7, Key::CtrlEsc);
  aliases.Install(Key::F9, Key::CtrlHome);
  aliases.Install(Key::F10, Key::CtrlEnd);
  aliases.Install(Key::ShiftEnter, Key::Enter);
  // A table's `IsLocatorKey` turns away the character 0xFF, so this key is not taken as text typed
  // into the locator.
  aliases.Install(Key::CtrlSpace, runtime::CharacterKey('\xFF'));
}

/// Empty, so that reports fail, where no free name can be found.
std::string DrawSpoolName(pc::Machine& machine) {
  constexpr int kMostDraws = 100'000;
  // Draws may repeat. There are about 9000 names, so this many tries nearly always finds one that
  // is free, yet the loop still ends when all are taken.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    std::string name = "ZUV" + std::to_string(machine.random.Between(1000, 9999)) + ".TMP";
    std::error_code error;
    // The status is that of a link itself and not of its target, so a link that points nowhere
    // still counts as a taken name.
    const auto status = std::filesystem::symlink_status(machine.files.PathOf(name), error);
    if (!std::filesystem::exists(status)) return name;
  }
  return "";
}

}  // namespace

void INIT_ZUV(Toolkit& kit) {
  kit.zuv.procname = kit.zuv.template_name = "(Global)";
  // Both procedures hold a reference to the kit, so the kit must outlive any call of them.
  kit.procedures.Define("ZUV_IDLE", [&kit] { ZUV_IDLE(kit); });
  kit.procedures.Define("PROGEXIT", [&kit] { PROGEXIT(kit); });
  kit.procedures.exit_procedure = "CKBREAK";

  DetectMonochrome(kit);
  ZUVCOLOR(kit, Palette::Toolkit);
  kit.screen.Blank(pc::kWholeScreen, Colours{});
  kit.screen.HideCursor();
  LoadGlyphSets(kit);
  StartMouse(kit);

  CentreMessages(kit.zuv.messages);
  InstallAliases(kit.aliases);
  kit.zuv.holdwait = std::chrono::seconds(60);
  kit.C_FILMGR(FileMode::Register, 0);
  kit.mem.reportfile = DrawSpoolName(kit.machine);
}

void PROGEXIT(Toolkit& kit) {
  kit.background.reset();
  if (CHECKVIDEO(kit) != Glyphs::None) {
    CLEARFONT(kit);
    ZUVCOLOR(kit, Palette::Standard);
  }
  WEX_EXIT(kit, "C_FilMgr", 1);
  // The pointer is hidden only if `StartMouse` found a mouse and the break flag is set.
  if (kit.zuv.mouse && kit.zuv.breakflag) HIDEMSEPTR(kit);
}

}  // namespace toolkit
