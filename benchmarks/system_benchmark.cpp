// The real programs in a real window: what waiting costs, how soon a key shows, and their pace.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "benchmarks/process_figures.h"
#include "platform/host/window.h"
#include "puzzle/intro.h"
#include "tests/support/desktop.h"
#include "tests/support/test_pc.h"

// Last, because it defines macros with names as plain as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Takes a program to a screen where it waits, with keys a second apart, and watches it there.
void Waiting(benchmark::State& state, const std::string& program,
             const std::vector<std::string>& keys) {
  constexpr auto kWatch = 5s;
  support::Desktop desktop;
  desktop.Launch(program, "SDL_AUDIODRIVER=dummy");
  for (const std::string& key : keys) {
    std::this_thread::sleep_for(1s);
    desktop.Keys(key);
  }
  std::this_thread::sleep_for(4s);
  const pid_t id = desktop.program().id();
  const auto before = benchmarks::ProcessorTime(id);
  while (state.KeepRunning()) std::this_thread::sleep_for(kWatch);
  state.counters["core_percent"] = 100.0 * (benchmarks::ProcessorTime(id) - before) / kWatch;
  state.counters["peak_MB"] = benchmarks::PeakMegabytes(id);
}
BENCHMARK_CAPTURE(Waiting, tocsinkp, "tocsinkp", {"space"})->Iterations(1);
BENCHMARK_CAPTURE(Waiting, laurel, "laurel", {"y", "Return"})->Iterations(1);
BENCHMARK_CAPTURE(Waiting, holmfeld, "holmfeld", {"1", "space"})->Iterations(1);

/// Talks to the X server itself: starting a tool for each key would take longer than the key.
class Observer {
 public:
  explicit Observer(const support::Desktop& desktop)
      : display_(XOpenDisplay(desktop.display().c_str())),
        window_(std::stoul(desktop.window())),
        size_(desktop.WindowSize()) {}
  ~Observer() { XCloseDisplay(display_); }

  void Press(KeySym key) {
    for (const int type : {KeyPress, KeyRelease}) {
      XEvent event{};
      event.xkey = {.type = type, .window = window_, .keycode = XKeysymToKeycode(display_, key)};
      XSendEvent(display_, window_, False, KeyPressMask, &event);
    }
  }

  /// The line of pixels at the top of a row of text.
  std::string Line(int row) {
    const int y = (row - 1) * size_.y / host::kTextRows;
    XImage* image = XGetImage(display_, window_, 0, y, size_.x, 1, AllPlanes, ZPixmap);
    std::string line(image->data, image->bytes_per_line);
    XDestroyImage(image);
    return line;
  }

 private:
  Display* display_;
  Window window_;
  host::Point size_;
};

void KeyToScreen(benchmark::State& state) {
  constexpr int kMenuBarRow = 4;
  support::Desktop desktop;
  desktop.Launch("tocsinkp");
  desktop.Keys("space");
  std::this_thread::sleep_for(1s);
  Observer observer(desktop);
  while (state.KeepRunning()) {
    std::this_thread::sleep_for(50ms);
    const std::string before = observer.Line(kMenuBarRow);
    const Clock::time_point start = Clock::now();
    observer.Press(XK_Right);
    while (observer.Line(kMenuBarRow) == before && Clock::now() - start < 1s) {
      std::this_thread::sleep_for(200us);
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(KeyToScreen)->Iterations(40)->UseManualTime();

/// How far a scene's length in the window is from that on the scripted host, whose clock is exact.
void Pace(benchmark::State& state, void (*scene)(puzzle::Holmfeld&)) {
  const auto length_on = [scene](pc::Machine& machine) {
    puzzle::Holmfeld app{machine};
    if (!machine.video.SetGraphicsMode()) std::abort();
    machine.keyboard.Put(host::Typed(' '));
    machine.Delay(100ms);
    const pc::Instant start = machine.Now();
    scene(app);
    return std::chrono::duration<double>(machine.Now() - start);
  };
  support::TestPc scripted;
  const support::Desktop desktop;
  setenv("DISPLAY", desktop.display().c_str(), 1);
  const auto window = host::OpenWindow("Pace", host::kPictureHeight);
  pc::Machine machine(*window, scripted.environment, pc::Settings::From(scripted.environment));
  while (state.KeepRunning()) {
    const double ratio = length_on(machine) / length_on(scripted.machine());
    state.counters["off_percent"] = 100 * std::abs(ratio - 1);
  }
}

void Fades(puzzle::Holmfeld& app) {
  app.fader.FadeOutFull();
  app.fader.FadeIn();
}
BENCHMARK_CAPTURE(Pace, fades, Fades)->Iterations(1);
BENCHMARK_CAPTURE(Pace, intro, puzzle::PlayIntro)->Iterations(1);

/// With no display the program ends at once, so what is left is the time that ./run takes.
void RunWithNothingToDo(benchmark::State& state) {
  const support::TemporaryFolder data;
  const std::string command =
      fmt::format("XDG_DATA_HOME='{}' DISPLAY= WAYLAND_DISPLAY= '{}'/../run laurel 2>&1",
                  data.path().string(), BUILD_DIR);
  while (state.KeepRunning()) support::Output(command);
}
BENCHMARK(RunWithNothingToDo)->Iterations(5);

}  // namespace
