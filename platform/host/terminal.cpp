#include "platform/host/terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>

#include "platform/host/code_page.h"
#include "platform/host/real_host.h"
#include "platform/host/terminal_input.h"

namespace host {
namespace {

/// How long the rest of a sequence may take before its first byte counts as the Esc key.
constexpr std::chrono::milliseconds kEscapeDelay{25};

/// Keys with their shift keys spelt out. Without that, xterm sends Ctrl-Enter as Enter and Alt+Q as
/// an accented letter.
constexpr std::string_view kKeyReportsOn = "\x1b[>4;2m";
constexpr std::string_view kKeyReportsOff = "\x1b[>4m\x1b>\x1b[?1035h";
/// Mouse reports with moves, in the long form. They are asked for only by a program with a mouse:
/// while they are on, the user cannot select text without Shift.
constexpr std::string_view kMouseReportsOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseReportsOff = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";
/// The keypad's application mode, in which its + and - differ from the other + and -; xterm keeps
/// to it with Num Lock on only while its mode 1035 is off. The Linux console would send its Num
/// Lock, / and * as F1, F2 and F3 there, so it stays without, also when reached from afar.
constexpr std::string_view kKeypadOn = "\x1b=\x1b[?1035l";
constexpr std::string_view kPlainScreen = "\x1b[m\x1b[?25h\x1b[?1049l";

constexpr int kBright = 8;
constexpr int kBackgrounds = 8;

void Send(std::string_view sequence) {
  [[maybe_unused]] const ssize_t sent = write(STDOUT_FILENO, sequence.data(), sequence.size());
}

termios users_modes;
/// Whether the terminal reports the mouse, which the user must have back as it was.
volatile std::sig_atomic_t mouse_reports = 0;

void ReportsOff() {
  if (mouse_reports != 0) Send(kMouseReportsOff);
  Send(kKeyReportsOff);
}

/// A crash runs no destructor, and ncurses cannot be called from a signal handler.
void RestoreAndDie(int signal) {
  ReportsOff();
  Send(kPlainScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &users_modes);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// The nearest colour of the 6 x 6 x 6 cube, which no terminal's theme changes.
int CubeColour(Rgb colour) {
  const auto level = [](int light) { return light < 48 ? 0 : std::max(1, (light - 35) / 40); };
  return 16 + 36 * level(colour.red) + 6 * level(colour.green) + level(colour.blue);
}

/// A terminal numbers its colours with red and blue the other way round.
int BasicColour(int colour) { return (colour & 0b1010) | (colour & 1) << 2 | (colour & 4) >> 2; }

short PairOf(int foreground, int background) {
  return static_cast<short>(1 + foreground * kBackgrounds + background);
}

class Terminal : public RealHost {
 public:
  Terminal() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) throw Unavailable("no terminal");
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
    tcgetattr(STDIN_FILENO, &users_modes);
    mouse_reports = 0;
    OpenScreen();
    for (const int signal : {SIGQUIT, SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS}) {
      std::signal(signal, RestoreAndDie);
    }
    raw();
    noecho();
    nonl();
    typeahead(-1);
    start_color();
    use_default_colors();
    Resume();
  }

  ~Terminal() override {
    Terminal::Suspend();
    tcflush(STDIN_FILENO, TCIFLUSH);  // A late mouse report would land on the shell's prompt.
    delscreen(screen_);
    RealHost::Print(printed_);
  }

  void Show(const Frame& frame) override {
    if (const auto* text = std::get_if<TextFrame>(&frame)) frame_ = *text;
    Draw();
  }

  /// A terminal's pointer can be neither hidden nor moved, but the mouse is the program's.
  void YieldPointer() override {
    if (mouse_reports == 0) Send(kMouseReportsOn);
    mouse_reports = 1;
  }
  void PlacePointer(Point /*at*/) override {}

  /// Standard output is the screen, so the lines wait until it is the user's again.
  void Print(std::string_view text) override { printed_ += text; }
  /// A terminal reached from afar plays no sound here, but its own bell rings there.
  void Bell() override { beep(); }

  /// A terminal with only one screen would be left with the prompt on top of the last frame.
  void Suspend() override {
    ReportsOff();
    werase(stdscr);
    wrefresh(stdscr);
    endwin();
  }

  void Resume() final {
    Draw();
    if (mouse_reports != 0) Send(kMouseReportsOn);
    Send(kKeyReportsOn);
    if (!IsLinuxConsole()) Send(kKeypadOn);
  }

 private:
  void OpenScreen() {
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ != nullptr && CanShowAFullScreen()) return;
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    throw Unavailable("no terminal that can show a full screen (see TERM)");
  }

  /// Every cell must be placed, and what is chosen must stand out: in colour, or at least inverted.
  static bool CanShowAFullScreen() {
    return tigetstr("cup") != nullptr && (has_colors() || tigetstr("rev") != nullptr);
  }

  static bool IsLinuxConsole() {
    char keyboard = 0;
    const char* type = std::getenv("TERM");
    return ioctl(STDIN_FILENO, KDGKBTYPE, &keyboard) == 0 ||
           (type != nullptr && std::string_view(type).starts_with("linux"));
  }

  bool CanShow() const final { return LINES >= kTextRows && COLS >= kTextColumns; }

  /// The size is taken before the bytes, so that keys typed after the terminal shrank meet a
  /// screen that knows it is hidden.
  void Collect(std::chrono::milliseconds limit) override {
    if (input_.Unfinished()) limit = std::min(limit, kEscapeDelay);
    pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN};
    const bool readable = poll(&keyboard, 1, static_cast<int>(limit.count())) > 0;
    FollowSize();
    if (readable) {
      Read();
    } else if (input_.Unfinished() && Now() - last_read_ >= kEscapeDelay) {
      QueueAll(input_.Finish());
    }
  }

  void Read() {
    std::array<char, 4096> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    last_read_ = Now();
    if (count > 0) {
      QueueAll(input_.Feed({bytes.data(), static_cast<std::size_t>(count)}));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      Queue(BreakEvent{});
    }
  }

  /// Nobody works a screen that cannot be seen; Ctrl-C still counts.
  void QueueAll(const std::vector<Event>& events) {
    for (const Event& event : events) {
      if (CanShow() || std::holds_alternative<BreakEvent>(event)) Queue(event);
    }
  }

  void FollowSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return;
    if (size.ws_row == LINES && size.ws_col == COLS) return;
    resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);
    Draw();
  }

  void Draw() {
    werase(stdscr);
    if (CanShow()) {
      DrawCells();
    } else {
      mvwprintw(stdscr, 0, 0, "Please enlarge the terminal to %d x %d; it is %d x %d.",
                kTextColumns, kTextRows, COLS, LINES);
    }
    const std::optional<TextCursor> cursor = CanShow() ? frame_.cursor : std::nullopt;
    if (cursor) wmove(stdscr, cursor->cell / kTextColumns, cursor->cell % kTextColumns);
    curs_set(cursor ? 1 : 0);
    wrefresh(stdscr);
  }

  /// A terminal has no glyph for the mouse pointer, so the cell under it shows inverted.
  void DrawCells() {
    if (palette_ != frame_.palette) MakePairs();
    for (int index = 0; index < kTextRows * kTextColumns; ++index) {
      const bool pointed = frame_.pointer && frame_.pointer->cell == index;
      const cchar_t styled =
          Styled(pointed ? frame_.pointer->covered : frame_.cells[index], pointed);
      mvwadd_wch(stdscr, index / kTextColumns, index % kTextColumns, &styled);
    }
  }

  /// What is drawn in the colour of its background cannot be seen, also where colours are not.
  static cchar_t Styled(Cell cell, bool inverted) {
    const bool hidden = cell.Foreground() == cell.Background();
    const wchar_t text[] = {hidden ? L' ' : static_cast<wchar_t>(ToUnicode(cell.character)), L'\0'};
    attr_t style = cell.Blinks() ? A_BLINK : A_NORMAL;
    int foreground = cell.Foreground();
    if (Foregrounds() == kBright && foreground >= kBright) {
      style |= A_BOLD;
      foreground -= kBright;
    }
    if ((!has_colors() && cell.Background() > foreground) != inverted) style |= A_REVERSE;
    cchar_t styled;
    setcchar(&styled, text, style, PairOf(foreground, cell.Background()), nullptr);
    return styled;
  }

  /// A terminal of eight colours shows the bright ones as bold.
  static int Foregrounds() { return COLORS >= 2 * kBright ? 2 * kBright : kBright; }

  void MakePairs() {
    palette_ = frame_.palette;
    const auto shown = [&](int colour) {
      return static_cast<short>(COLORS == 256 ? CubeColour(frame_.palette[colour])
                                              : BasicColour(colour));
    };
    for (int foreground = 0; foreground < Foregrounds(); ++foreground) {
      for (int background = 0; background < kBackgrounds; ++background) {
        init_pair(PairOf(foreground, background), shown(foreground), shown(background));
      }
    }
  }

  SCREEN* screen_ = nullptr;
  TextFrame frame_;
  std::optional<Palette> palette_;  ///< The one that the colour pairs were made for.
  TerminalInput input_;
  Instant last_read_;
  std::string printed_;
};

}  // namespace

std::unique_ptr<Host> OpenTerminal() { return std::make_unique<Terminal>(); }

}  // namespace host
