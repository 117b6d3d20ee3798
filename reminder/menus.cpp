// The menu bar and its pull-downs.
#include "reminder/menus.h"

#include <utility>

#include "reminder/title.h"
#include "reminder/toolkit/menu.h"

namespace reminder {
namespace {

using pc::Position;
using runtime::Box;
using runtime::Colours;
using runtime::kColumns;
using namespace runtime::literals;
using toolkit::Menu;
using toolkit::OptionColours;
using enum pc::Colour;

// Builds the menu bar and the four pull-downs that hang from it, and hands each to the toolkit's
// menu loop. An option carries the name of a procedure, not the function itself, so a choice
// travels by name. The bar and three of the pull-downs also watch one shared flag: the option in
// the last pull-down sets it, that pull-down ends, and then the bar ends too. Options are placed
// in screen positions, while boxes and labels count from the window's own corner.
constexpr Colours kPanel{Blue, LightGrey};
constexpr Colours kLight{White, Black};
constexpr Colours kShadow{DarkGrey, Black};
/// Of a pull-down's top row, by which it hangs from the bar.
constexpr Colours kJoint{White, LightGrey};

constexpr OptionColours kSelected{{Yellow, Black}, {Yellow, Black}};
constexpr OptionColours kPlain{kPanel, kPanel};
// Makes the three table views in EVENTMNU stand out in white, except on a monochrome screen.
constexpr OptionColours kMixedView{{White, LightGrey}, {White, LightGrey}};
constexpr OptionColours kOnlyOption{{Yellow, Black}, kPanel};

struct Choice {
  char hot_letter;
  const char* text;
  const char* procedure;
  // A choice that leaves this out takes the panel's own colours.
  OptionColours normal = kPlain;
};

/// A pull-down whose options stand one below the other, `margin` rows from the top and the bottom.
Menu PullDown(std::string name, Position design, int width, int margin,
              const std::vector<Choice>& choices) {
  // With 10 choices and margin 1 this gives 12 rows, and the fill below covers the 10 between the
  // edges. Margin 2 leaves a blank row above and below the options.
  const int rows = static_cast<int>(choices.size()) + 2 * margin;
  const int columns = width + 2;
  Menu menu{.name = std::move(name),
            .window = {.rows = rows,
                       .columns = columns,
                       .boxes = {{{1, 1, rows, columns}, "▐▄▌▐ ▌ ▀ "_cp, kLight, kShadow},
                                 {{1, 2, 1, width}, "▄"_cp, kJoint},
                                 {{2, 2, rows - 2, width}, " ", kPanel}}},
            .design = design};
  // The design position plus the margin: {5, 28} with margin 1 puts the first option at {6, 29},
  // just inside the left edge.
  Position at{design.row + margin, design.column + 1};
  for (const auto& [hot_letter, text, procedure, normal] : choices) {
    menu.options.push_back({hot_letter, text, at, width, procedure, kSelected, normal});
    ++at.row;
  }
  return menu;
}

void RunUntilQuit(App& app, Menu menu) {
  // The flag is read whenever the menu asks, through a reference to the app, which must therefore
  // outlive the menu.
  menu.ends_at_pass = [&app] { return app.mem.quitflag; };
  TorvoSAAMenu(app, std::move(menu));
}

// The window starts at screen row 2, so band 3 lies on row 4, where the bar's options stand, and
// band 4 on row 5, where the top row of a pull-down covers it.
runtime::WindowLayout MainWindow() {
  const auto band = [](int row, std::string character, Colours colours) {
    return Box{{row, 1, 1, kColumns}, std::move(character), colours};
  };
  return {.at = Position{2, 1},
          .rows = 20,
          .colours = kLight,
          .help_topic = "MAIN",
          .boxes = {band(2, "▄"_cp, kLight), band(3, " ", kPanel), band(4, "▀"_cp, kShadow),
                    band(16, "▄"_cp, kLight), band(17, " ", kPanel), band(18, "▀"_cp, kShadow)},
          .labels = {{{1, 67}, kVersion},
                     {{17, 1}, std::string(" Tocsinkeeper!!  ") + kVersion},
                     {{17, 46}, "Made by the Triptych project, 2026"},
                     {{19, 1}, runtime::Centre("Published by the Triptych project", kColumns)}}};
}

}  // namespace

void MAIN(App& app) {
  RunUntilQuit(app, {.name = "MAIN",
                     .form = Menu::Form::Bar,
                     .window = MainWindow(),
                     .design = {2, 1},
                     .options = {{'C', "  Calendar", {4, 7}, 12, "CALENDAR", kSelected, kPlain},
                                 {'E', "  Events", {4, 28}, 10, "EVENTMNU", kSelected, kPlain},
                                 {'U', "  Utilities", {4, 48}, 13, "TOOLS", kSelected, kPlain},
                                 {'Q', "  Quit", {4, 69}, 8, "QUIT", kSelected, kPlain}},
                     .on_entry = [&app] { ShowTitle(app); }});
}

void CALENDAR(App& app) {
  Menu menu =
      PullDown("calendar", {5, 7}, 19, 1, {{'C', "      Calendar", "CALENDA", kOnlyOption}});
  // Told to close for its option, this pull-down goes straight to the toolkit and does not watch
  // the quit flag.
  menu.closes_for_option = true;
  TorvoSAAMenu(app, std::move(menu));
}

void EVENTMNU(App& app) {
  // A monochrome screen shows white on light grey as it shows the highlight.
  const OptionColours mixed_view = app.zuv.mono ? kPlain : kMixedView;
  Menu menu = PullDown("EVENTMNU", {5, 28}, 20, 1,
                       {{'V', "    View All", "EVENTS", mixed_view},
                        {'C', "    Chronological", "CHRONTBL", mixed_view},
                        {'F', "    Filtered Date", "FILTABLE", mixed_view},
                        {'O', "    Onetime", "ONETIME"},
                        {'A', "    Annual", "ANNUAL"},
                        {'M', "    Monthly", "MONTHLY"},
                        {'W', "    Weekly", "WEEKLY"},
                        {'S', "    Sub-weekly", "SUBWEEK"},
                        {'I', "    Incremental", "INCRMENT"},
                        {'D', "    Daily", "DAILY"}});
  menu.window.help_topic = "EVENTMNU";
  RunUntilQuit(app, std::move(menu));
}

void TOOLS(App& app) {
  Menu menu = PullDown("tools", {5, 48}, 27, 2,
                       {{'P', "    Pack Data File", "PACKIT"},
                        {'A', "    About Tocsinkeeper!!", "ABOUT"},
                        {'E', "    Event Print (Current)", "PRINTOUT"},
                        {'D', "    Date Sorted Report", "DATEPRIN"},
                        {'S', "    Specific Report", "SELREPT"},
                        {'R', "    Review of Alarums!!", "REMNDER"}});
  menu.window.help_topic = "TOOLS";
  RunUntilQuit(app, std::move(menu));
}

void QUIT(App& app) {
  // Starts at column 57 and not under its bar option at 69, from where its 24 columns would run to
  // 92; from 57 they end at 80.
  Menu menu =
      PullDown("quit", {5, 57}, 22, 1, {{'E', "      Exit to DOS", "SETQUIT", kOnlyOption}});
  menu.window.at = menu.design;
  RunUntilQuit(app, std::move(menu));
}

void SETQUIT(App& app) { app.mem.quitflag = true; }

}  // namespace reminder
