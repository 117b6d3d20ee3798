// The reminder's root module.
#include "reminder/program.h"

#include <algorithm>
#include <utility>

#include "reminder/calendar.h"
#include "reminder/kind_tables.h"
#include "reminder/menus.h"
#include "reminder/pack.h"
#include "reminder/reports.h"
#include "reminder/reviews.h"
#include "reminder/title.h"
#include "reminder/toolkit/file_manager.h"
#include "reminder/toolkit/startup.h"
#include "reminder/views.h"

namespace reminder {
namespace {

using toolkit::FileMode;

// Gives the procedures the names by which menus call them, then runs the root procedure. The root
// sets up the toolkit's shared state, lays the background window, has the help file checked and
// calls the first screen by name. File work comes in through a hook that takes a mode and a file
// number. Names and hook are set before the root runs, as the screens below it depend on them.
constexpr const char* kProgram = "TOCSINKP";
constexpr const char* kHelpLabel = "YOQ_Help";

/// The exit procedure until the menu bar has returned.
void CKBREAK(App& app) {
  app.zuv.breakflag = true;
  app.procedures.exit_procedure = "PROGEXIT";
}

struct NamedProcedure {
  const char* name;
  void (*procedure)(App&);
};

// An option in a menu finds its procedure by the name given here, so a name changed in one place
// has to change in the other.
constexpr NamedProcedure kProcedures[] = {
    {"CKBREAK", CKBREAK},    //
    {"MAIN", MAIN},          //
    {"CALENDAR", CALENDAR},  //
    {"CALENDA", CALENDA},    //
    {"EVENTMNU", EVENTMNU},  //
    {"EVENTS", EVENTS},      //
    {"CHRONTBL", CHRONTBL},  //
    {"FILTABLE", FILTABLE},  //
    {"ONETIME", ONETIME},    //
    {"ANNUAL", ANNUAL},      //
    {"MONTHLY", MONTHLY},    //
    {"WEEKLY", WEEKLY},      //
    {"SUBWEEK", SUBWEEK},    //
    {"INCRMENT", INCRMENT},  //
    {"DAILY", DAILY},        //
    {"TOOLS", TOOLS},        //
    {"ABOUT", ABOUT},        //
    {"REMNDER", REMNDER},    //
    {"PACKIT", PACKIT},      //
    {"PRINTOUT", PRINTOUT},  //
    {"DATEPRIN", DATEPRIN},  //
    {"SELREPT", SELREPT},    //
    {"QUIT", QUIT},          //
    {"SETQUIT", SETQUIT},    //
};

/// The file manager's way to the program's files, which it knows by number.
void C_FILMGR(App& app, FileMode mode, int file_number) {
  toolkit::Variables& zuv = app.zuv;
  zuv.prevname = std::exchange(zuv.procname, "WEX manager");
  zuv.prevtemplate = std::exchange(zuv.template_name, "Internal");
  if (file_number == 0) WEX_INIT(app, kProgram);

  // The event file is number 1 and the help pages number 2; the count goes up even for a file that
  // is passed over.
  int number = 0;
  for (const auto& [file, label] : {app.UsesEvents(), {&app.help_pages, kHelpLabel}}) {
    if (++number == file_number || mode == FileMode::Register) {
      WEX_OPEN(app, *file, label, mode, number, true);
    }
  }
  // Register alone goes on to put the caller's names back and sort the queue, after both files
  // have been through.
  if (mode != FileMode::Register) return;
  zuv.procname = zuv.prevname;
  zuv.template_name = zuv.prevtemplate;
  std::ranges::sort(app.wex.Q_WEX_File, {}, &toolkit::FileQueues::File::label);
}

void CALLBASE(App& app, const std::string& main) {
  app.background.emplace(
      app,
      runtime::WindowLayout{.at = pc::Position{22, 1}, .rows = 4, .colours = runtime::Colours{}});
  WEX_CHECK(app, app.help_pages, kHelpLabel, 1, kProgram);
  app.procedures.Call(main);
  // Once the menu bar has returned, the exit goes to PROGEXIT directly and CKBREAK no longer
  // raises its flag.
  app.procedures.exit_procedure = "PROGEXIT";
}

void TOCSINKP(App& app, const std::string& main) {
  const toolkit::Context global{.template_name = "Global"};
  app.help_file = "TOCSINKP.HLP";
  app.zuv.context() = global;
  INIT_ZUV(app);
  app.SetIdle("ZUV_IDLE", {});
  CALLBASE(app, main);
  // The exit procedures run after this and find the global context, not that of the last screen.
  app.zuv.context() = global;
}

}  // namespace

void Run(App& app, const std::string& main) {
  app.program = kProgram;
  app.C_FILMGR = [&app](FileMode mode, int number) { C_FILMGR(app, mode, number); };
  for (const NamedProcedure& named : kProcedures) {
    // Holding a reference to the entry works because the table is static and outlives the loop.
    app.procedures.Define(named.name, [&app, &named] { named.procedure(app); });
  }
  app.procedures.Define(kProgram, [&] { TOCSINKP(app, main); });
  app.procedures.Run(kProgram);
}

}  // namespace reminder
