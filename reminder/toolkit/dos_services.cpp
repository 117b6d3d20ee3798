// Services of the operating system.
#include "reminder/toolkit/dos_services.h"

#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/host/code_page.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;
using runtime::Clip;
using runtime::Error;

// Wraps host calls as services that print a file, make and remove directories, end the program and
// read its arguments. The printing and directory routines overwrite `kit.error` with their
// outcome, `None` included, so a caller has to read it before the next call. Leaving the program
// is an exception, which unwinds the callers instead of stopping on the spot.
std::optional<fs::path> FindSpooler(const pc::Environment& environment) {
  std::istringstream folders(environment.Get("PATH"));
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* name : {"lp", "lpr"}) {
      fs::path program = fs::path(folder) / name;
      // Relative and empty entries of PATH are passed over, as they would depend on the current
      // directory.
      if (program.is_absolute() && access(program.c_str(), X_OK) == 0) return program;
    }
  }
  return std::nullopt;
}

Error Spooled(pc::Machine& machine, std::string_view file) {
  // The spooler is looked for first, so `AccessDenied` wins when both it and the file are missing.
  const std::optional<fs::path> spooler = FindSpooler(machine.environment);
  if (!spooler) return Error::AccessDenied;
  const std::optional<fs::path> path = machine.files.Find(file);
  if (IsNameTooLong(file) || !path) return Error::FileNotFound;
  // An absolute path begins with a slash, so a file called -x cannot be taken for an option of the
  // spooler.
  return machine.RunProgram({*spooler, fs::absolute(*path)}) == 0 ? Error::None
                                                                  : Error::AccessDenied;
}

Error DirectoryError(std::error_code reason) {
  if (!reason) return Error::None;
  return reason == std::errc::no_such_file_or_directory ? Error::PathNotFound
                                                        : runtime::ErrorOf(reason);
}

}  // namespace

void SPOOL(Toolkit& kit, std::string_view file) { kit.error = Spooled(kit.machine, Clip(file)); }

void MAKEDIR(Toolkit& kit, std::string_view directory) {
  kit.error = IsNameTooLong(directory)
                  ? Error::PathNotFound
                  : DirectoryError(kit.machine.files.MakeDirectory(Clip(directory)));
}

void REMOVEDIR(Toolkit& kit, std::string_view directory) {
  kit.error = Error::None;
  if (IsNameTooLong(directory) || Clip(directory).empty()) {
    kit.error = Error::PathNotFound;
  } else if (rmdir(kit.machine.files.PathOf(Clip(directory)).c_str()) != 0) {
    kit.error = DirectoryError({errno, std::generic_category()});
  }
}

void GODOS(int code) { throw pc::Exit{static_cast<std::uint16_t>(code)}; }

std::string COMMAND_LINE(const Toolkit& kit) {
  constexpr std::size_t kLongestTail = 127;
  std::string tail;
  for (const std::string& argument : kit.machine.environment.arguments) tail += " " + argument;
  // Cutting after the conversion keeps the limit from splitting a UTF-8 sequence. Arguments a and
  // bc give " a bc".
  return host::FromUtf8(tail).substr(0, kLongestTail);
}

bool IsNameTooLong(std::string_view name) {
  constexpr std::size_t kLongestName = 128;
  return Clip(name).size() > kLongestName;
}

}  // namespace toolkit
