// The toolkit's global state, which every one of its procedures takes as its first argument.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/runtime/text.h"
#include "reminder/toolkit/conditions.h"
#include "reminder/toolkit/file_queues.h"
#include "reminder/toolkit/help_page.h"
#include "reminder/toolkit/print_options.h"

namespace toolkit {

using pc::Button;
using runtime::Area;
using runtime::Box;
using runtime::Colour;
using runtime::Colours;
using runtime::Key;
using runtime::Label;
using runtime::Position;
using runtime::Window;
using runtime::WindowLayout;
using runtime::operator""_cp;

/// The key that a press of the left or the middle button arrives as.
inline constexpr Key kMouseClick = runtime::AltKey('=');

/// What a table or form is called to do. A form that has done it sets `None`.
enum class Action {
  None = 0,
  Add = 1,
  Change = 2,
  Delete = 3,
  Lookup = 4,
  QueryTest = 6,
  QueryEntry = 7,
  Inquiry = 9,
};

/// How the user came out of a form's field.
enum class Backward { No, Yes, EditLines };

/// Who is running. A `Frame` saves and restores it as a whole.
struct Context {
  std::string procname;
  std::string template_name;
  std::string prevname;
  std::string prevtemplate;
  bool statusline = true;   ///< The idle procedure keeps the top row.
  bool refreshkey = false;  ///< Alt+R refreshes a table.
  bool pointer = true;      ///< The mouse pointer shows while the procedure waits.
  Area ptrlimits;
};

/// The texts of a form's message line.
struct FormMessages {
  std::string add = "Adding a new record";
  std::string change = "Editing an existing record";
  std::string select = "Press ENTER to select";
  std::string view = "View Only, press any key";
  std::string duplicate = "This key already exists";
  std::string query = "Enter Search Criteria";
  std::string remove = "Press ENTER to DELETE";
};

/// An option of a running menu bar, as its pull-downs know it.
struct BarOption {
  Area area;
  char hot_letter = ' ';
  std::string menuname;
};

/// The toolkit's variables.
struct Variables : Context {
  Context& context() { return *this; }

  Action action = Action::None;
  bool reaccept = false;  ///< A widget wants another pass before the key is treated.
  bool leave = false;     ///< The running screen is to be left: the right button says so.
  Backward backward = Backward::No;
  bool breakflag = false;
  Conditions qbetable;  ///< Of the query by example.
  ReportTarget reporttarget = ReportTarget::Now;
  FormMessages messages;
  std::chrono::seconds holdwait{0};  ///< For a file that another station holds.

  bool mouse = false;
  std::optional<Button> pressed;  ///< The press that the idle procedure last turned into a key.
  int returnfield = 0;            ///< The field to go back to after a press on a push field.
  int clickedfield = 0;
  int fieldrows = 1;

  int helplines = 3;
  int barrow = 0;  ///< Of the button bar.
  std::vector<BarOption> menubar;
  std::string menuname;
  int menurow = 0;

  // Plain characters, until the start-up has loaded glyphs for them.
  bool mono = false;
  char frametopleft = '\xDB';
  char frametopright = '\xDB';
  char framebottomleft = '\xDB';
  char framebottomright = '\xDB';
  char capleft = '\xDD';
  char capright = '\xDE';
  std::string radioon = "(\x04)";
  std::string radiooff = "( )";

  std::deque<int> stuffqueue;  ///< Key codes and pauses for the idle procedure to feed.
  pc::Instant palettedue = pc::Instant::max();
  std::chrono::seconds palettegap{5};
  std::optional<pc::Instant> blankdue;
};

/// The program's variables, which it shares with the templates.
struct Memory {
  runtime::Text<30> message;  ///< A form's message line.
  std::string reportfile;     ///< The spool file's name.
  int page = 0;               ///< A report's counters.
  int line = 0;
  bool quitflag = false;
  runtime::DayNumber refdate = 0;
  runtime::DayNumber lowdate = 0;  ///< The range of dates that a view or a report lists.
  runtime::DayNumber highdate = 0;
};

/// What the mouse routines remember.
struct MouseState {
  bool present = false;
  bool shown = false;
  std::array<std::optional<Position>, 3> presses;
  std::array<std::optional<Position>, 3> releases;
};

/// What the idle procedure remembers from one call to the next.
struct IdleState {
  pc::Instant next_feed;
  std::uint64_t keys_taken = 0;
  int pointer_sum = 0;
};

struct Toolkit : runtime::Runtime {
  explicit Toolkit(pc::Machine& runs_on) : Runtime(runs_on) {}

  Variables zuv;
  Memory mem;
  MouseState mouse;
  IdleState idle;
  FileQueues wex;
  PrintOptions x_p;

  HelpPage yoh;
  HelpFile help_pages{machine.files, yoh};

  /// The program's name and its list of files.
  std::string program;
  std::function<void(FileMode mode, int file_number)> C_FILMGR;
  /// The window that keeps the bottom rows: the program opens it and `PROGEXIT` closes it.
  std::optional<Window> background;
};

}  // namespace toolkit
