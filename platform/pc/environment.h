// What a program is started with: its arguments, its variables, and the host settings among them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pc/video.h"

namespace pc {

struct Environment {
  /// The real ones of this process.
  static Environment OfProcess(int argc, char** argv);

  /// A variable's value; empty when it is not set.
  std::string Get(const std::string& name) const;

  /// The folder `triptych` in the user's XDG data folder and in the user's XDG config folder.
  std::filesystem::path DataFolder() const;
  std::filesystem::path ConfigFolder() const;

  std::vector<std::string> arguments;  ///< Without the program's name.
  std::map<std::string, std::string> variables;
  std::filesystem::path directory;   ///< The current directory.
  std::filesystem::path executable;  ///< The running program.
};

/// A variable whose value is not understood. It ends the program with one line and exit code 1.
struct BadSetting : std::runtime_error {
  /// The line never repeats the value, which may be a secret.
  BadSetting(const std::string& variable, const std::string& takes)
      : std::runtime_error(variable + " takes " + takes) {}
};

enum class Display { Window, Terminal };

/// The PC_ variables, understood.
struct Settings {
  /// Throws `BadSetting`.
  static Settings From(const Environment& environment);

  std::optional<Display> display;
  std::optional<Adapter> adapter;
  bool mouse = true;
  std::optional<std::uint64_t> seed;
  std::filesystem::path shipped;
  std::filesystem::path drive_c;
};

}  // namespace pc
