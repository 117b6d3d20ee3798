/*
 * Picks a display, builds the machine on it and runs the program, turning its end into an exit
 * code. Opening a terminal can fill in the adapter, so the host is opened before the machine is
 * built from the settings. The machine refers to the host and, declared after it, is destroyed
 * first.
 */
#include "platform/pc/boot.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/host/terminal.h"
#include "platform/host/window.h"

namespace pc {
namespace {

int PictureHeight(Screens screens, const Settings& settings) {
  if (screens == Screens::Graphics) return host::kPictureHeight;
  // The height is taken from a throwaway screen. The VGA assumed here is not stored, so a later
  // fallback to the terminal still finds no adapter named.
  return host::Render(Video(settings.adapter.value_or(Adapter::Vga)).Frame()).height;
}

/// A terminal cannot load glyphs, so its adapter is one without them: a CGA unless the user names
/// the mono one.
std::unique_ptr<host::Host> OpenTerminal(Settings& settings) {
  std::unique_ptr<host::Host> terminal = host::OpenTerminal();
  if (settings.adapter == Adapter::Vga || settings.adapter == Adapter::Ega) {
    throw BadSetting("PC_ADAPTER", "cga or mono in a terminal");
  }
  if (!settings.adapter) settings.adapter = Adapter::Cga;
  return terminal;
}

std::unique_ptr<host::Host> OpenHost(const std::string& title, Screens screens,
                                     Settings& settings) {
  if (settings.display == Display::Terminal) {
    if (screens == Screens::Graphics) {
      throw BadSetting("PC_DISPLAY", "only window for this program");
    }
    return OpenTerminal(settings);
  }
  try {
    return host::OpenWindow(title, PictureHeight(screens, settings));
  } catch (const host::Unavailable& no_window) {
    // A display that the user named is not swapped for another, and a graphics program has no
    // terminal to fall back on.
    if (settings.display || screens == Screens::Graphics) throw;
    try {
      return OpenTerminal(settings);
    } catch (const host::Unavailable& no_terminal) {
      throw host::Unavailable(std::string(no_window.what()) + " and " + no_terminal.what());
    }
  }
}

}  // namespace

int Run(Machine& machine, const Program& program) {
  try {
    program(machine);
  } catch (const Exit& exit) {
    // Only the low byte is kept, as in a process's exit status: 256 gives 0, and -1 gives 255.
    return exit.code & 0xFF;
  } catch (const Break&) {
    return 0;
  }
  return 0;
}

int Boot(int argc, char** argv, const std::string& title, Screens screens, const Program& program) {
  try {
    const Environment environment = Environment::OfProcess(argc, argv);
    Settings settings = Settings::From(environment);
    const std::unique_ptr<host::Host> host = OpenHost(title, screens, settings);
    Machine machine(*host, environment, settings);
    return Run(machine, program);
  } catch (const host::Unavailable& lack) {
    std::fprintf(stderr, "%s: cannot start: there is %s\n", program_invocation_short_name,
                 lack.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
  }
  return 1;
}

}  // namespace pc
