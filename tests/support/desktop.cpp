/*
 * Starts a virtual X server, runs a program on it and plays its user with command-line tools. The
 * constructor has to learn the display's number before a tool can run, and `Launch` finds the
 * window that the later calls work on. Clicks and comparisons share one calculation of where a
 * picture's pixel lies in the window. A comparison is repeated until it succeeds or time runs out,
 * since the program draws at its own pace.
 */
#include "tests/support/desktop.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace support {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// The middle of a picture's pixel in a window of that size.
host::Point InWindow(const host::Picture& picture, host::Point pixel, host::Point size) {
  // A picture of 320 x 200 in a window of 800 x 600 is scaled by min(2.5, 3) = 2.5 to 800 x 500,
  // with 50 rows free above and below. The middle of its pixel (0, 0) is then at (1, 51).
  const double scale = std::min(1.0 * size.x / picture.width, 1.0 * size.y / picture.height);
  const auto along = [scale](int index, int count, int room) {
    const int length = static_cast<int>(count * scale + 1e-6);
    return (room - length) / 2 + static_cast<int>((index + 0.5) * length / count);
  };
  return {along(pixel.x, picture.width, size.x), along(pixel.y, picture.height, size.y)};
}

bool Matches(const std::string& ppm, const host::Picture& picture, int first_row) {
  host::Point size;
  if (std::sscanf(ppm.substr(0, 32).c_str(), "P6 %d %d", &size.x, &size.y) != 2) return false;
  // Counts back from the end, so the length of the header need not be known.
  const auto* colours =
      reinterpret_cast<const host::Rgb*>(ppm.data() + ppm.size()) - size.x * size.y;
  for (int y = first_row; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const host::Point at = InWindow(picture, {x, y}, size);
      if (colours[at.y * size.x + at.x] != picture.palette[picture.At(x, y)]) return false;
    }
  }
  return true;
}

}  // namespace

Desktop::Desktop()
    : server_(fmt::format("Xvfb -displayfd 1 -screen 0 1600x1200x24 -bs -noreset >'{}' 2>/dev/null",
                          (scratch_ / "display").string())) {
  // The number is complete only when its line break has arrived; a look before that could find the
  // file empty.
  if (!Eventually([&] { return scratch_.Read("display").ends_with('\n'); })) {
    throw std::runtime_error("Xvfb does not start");
  }
  display_ = ":" + FirstLine(scratch_.Read("display"));
  MovePointer({0, 0});
}

void Desktop::Launch(const std::string& program, const std::string& settings) {
  program_.emplace(ProgramCommand(program, folder, "DISPLAY=" + display_ + " " + settings) +
                   " >/dev/null");
  const bool opened = Eventually([&] {
    window_ = FirstLine(Run("xdotool search --onlyvisible --name '[a-zA-Z]' 2>/dev/null"));
    return !window_.empty();
  });
  if (!opened) throw std::runtime_error(program + " opens no window");
  // No window manager is started here that would give the window the keyboard.
  Run("xdotool windowfocus --sync " + window_);
}

host::Point Desktop::WindowSize() const {
  const std::string geometry = Run("xdotool getwindowgeometry " + window_ + " | tail -n 1");
  host::Point size;
  std::sscanf(geometry.c_str(), " Geometry: %dx%d", &size.x, &size.y);
  return size;
}

void Desktop::Resize(host::Point size) const {
  Run(fmt::format("xdotool windowsize --sync {} {} {}", window_, size.x, size.y));
}

void Desktop::MovePointer(host::Point on_screen) const {
  Run(fmt::format("xdotool mousemove {} {}", on_screen.x, on_screen.y));
}

void Desktop::CoverForAMoment() const {
  // Its destructor ends it on return, which uncovers the program's window again.
  const Process cover("env DISPLAY=" + display_ + " xlogo -geometry 600x500+500+300 2>/dev/null");
  Run("xdotool search --sync --onlyvisible --name xlogo");
}

void Desktop::Keys(const std::string& names) const { Run("xdotool key " + names); }

// The text stands between single quotes in the shell command, so it must not contain one.
void Desktop::Type(const std::string& text) const { Run("xdotool type '" + text + "'"); }

void Desktop::Click(const host::Picture& picture, host::Point pixel) const {
  const host::Point at = InWindow(picture, pixel, WindowSize());
  Run(fmt::format("xdotool mousemove --window {} {} {} click 1", window_, at.x, at.y));
}

bool Desktop::Shows(const host::Picture& picture, int first_row) const {
  const std::string photograph = "xwd -silent -id " + window_ + " | xwdtopnm -quiet | pamdepth 255";
  return Eventually([&] { return Matches(Run(photograph), picture, first_row); });
}

std::string Desktop::Run(const std::string& command) const {
  return Output("export DISPLAY=" + display_ + " LC_ALL=C.UTF-8; " + command);
}

}  // namespace support
