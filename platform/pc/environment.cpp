/*
 * Captures what the process was started with and turns the PC_ variables into typed settings.
 * `OfProcess` fills an `Environment`, and the parsers here read its variables through `Get`, which
 * makes an unset variable and an empty one the same. `Settings::From` gives each variable to a
 * parser that yields a value, falls back to a default or throws `BadSetting`. `directory` and
 * `executable` have to be filled before that, since relative folders and the shipped files are
 * found from them.
 */
#include "platform/pc/environment.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <utility>

namespace pc {
namespace {

namespace fs = std::filesystem;

fs::path Home(const Environment& environment) {
  if (std::string home = environment.Get("HOME"); !home.empty()) return home;
  // The password database is asked only when HOME is unset or empty. A user without an entry there
  // gets the current directory.
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? fs::path(user->pw_dir) : environment.directory;
}

fs::path XdgFolder(const Environment& environment, const char* variable, const char* in_home) {
  // A relative value is ignored, and so is an empty one, since an empty path is not absolute. With
  // XDG_DATA_HOME unset and HOME=/home/me, `DataFolder` gives /home/me/.local/share/triptych.
  const fs::path given = environment.Get(variable);
  return (given.is_absolute() ? given : Home(environment) / in_home) / "triptych";
}

template <typename Value>
std::optional<Value> Choice(const Environment& environment, const std::string& variable,
                            std::initializer_list<std::pair<std::string_view, Value>> choices) {
  const std::string given = environment.Get(variable);
  if (given.empty()) return std::nullopt;
  // Gathers the choices for the error message, which is complete only when none has matched: for
  // PC_ADAPTER it ends as "vga, ega, cga or mono".
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == given) return value;
    if (!names.empty()) names += name == std::rbegin(choices)->first ? " or " : ", ";
    names += name;
  }
  throw BadSetting(variable, names);
}

std::optional<std::uint64_t> Seed(const Environment& environment) {
  const std::string given = environment.Get("PC_SEED");
  if (given.empty()) return std::nullopt;
  std::uint64_t seed = 0;
  const char* end = given.data() + given.size();
  const auto [stop, error] = std::from_chars(given.data(), end, seed);
  // "12x" stops before the end, and a number beyond 64 bits gives an error; both are refused. So
  // is "-1", as an unsigned number is read without a sign.
  if (error != std::errc{} || stop != end) throw BadSetting("PC_SEED", "a whole number from 0 up");
  return seed;
}

enum class Made { Already, Now };

constexpr const char* kNewFolder = "a folder that exists, or a new one in a folder that exists";

/// A folder that the user names and the program may write to is made at once, in a folder that
/// exists, so that a name that cannot be a folder ends the program before it has begun.
fs::path Folder(const Environment& environment, const std::string& variable, Made made,
                const fs::path& otherwise) {
  const std::string given = environment.Get(variable);
  // The default is neither checked nor made here; for drive C that waits until
  // `Files::MakeDriveC`.
  if (given.empty()) return otherwise;
  // An absolute value replaces the current directory in this join, a relative one is added to it.
  fs::path folder = environment.directory / given;
  std::error_code error;
  if (made == Made::Already && !fs::is_directory(folder, error)) {
    throw BadSetting(variable, "a folder that exists");
  }
  // `mkdir` makes one level only. A name that is taken already is accepted if it is a folder.
  if (made == Made::Now && mkdir(folder.c_str(), ACCESSPERMS) != 0 &&
      (errno != EEXIST || !fs::is_directory(folder, error))) {
    throw BadSetting(variable, kNewFolder);
  }
  return folder;
}

}  // namespace

Environment Environment::OfProcess(int argc, char** argv) {
  Environment environment;
  if (argc > 1) environment.arguments.assign(argv + 1, argv + argc);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    // The split is at the first equals sign, so "A=b=c" sets A to "b=c". Of two entries with one
    // name the first stays.
    environment.variables.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  environment.directory = fs::current_path();
  std::error_code error;
  // The link gives the program's full path even when the shell found it through PATH, where
  // `argv[0]` may be a bare name.
  environment.executable = fs::read_symlink("/proc/self/exe", error);
  if (error && argc > 0) environment.executable = environment.directory / argv[0];
  return environment;
}

std::string Environment::Get(const std::string& name) const {
  const auto found = variables.find(name);
  return found == variables.end() ? "" : found->second;
}

fs::path Environment::DataFolder() const {
  return XdgFolder(*this, "XDG_DATA_HOME", ".local/share");
}

fs::path Environment::ConfigFolder() const {
  return XdgFolder(*this, "XDG_CONFIG_HOME", ".config");
}

Settings Settings::From(const Environment& environment) {
  return {
      .display = Choice<Display>(environment, "PC_DISPLAY",
                                 {{"window", Display::Window}, {"terminal", Display::Terminal}}),
      .adapter = Choice<Adapter>(environment, "PC_ADAPTER",
                                 {{"vga", Adapter::Vga},
                                  {"ega", Adapter::Ega},
                                  {"cga", Adapter::Cga},
                                  {"mono", Adapter::Mono}}),
      .mouse = Choice<bool>(environment, "PC_MOUSE", {{"0", false}, {"1", true}}).value_or(true),
      .seed = Seed(environment),
      .shipped =
          Folder(environment, "PC_DATA", Made::Already,
                 environment.executable.parent_path().parent_path() / "share/triptych-shipped"),
      .drive_c = Folder(environment, "PC_DRIVE_C", Made::Now, environment.DataFolder() / "c"),
  };
}

}  // namespace pc
