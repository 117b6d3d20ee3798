// Outside commands.
#include "platform/runtime/commands.h"

#include <algorithm>
#include <utility>

#include "platform/host/code_page.h"
#include "platform/runtime/port.h"
#include "platform/runtime/text.h"
#include "platform/runtime/viewer.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

/// A report gives each event a few lines, so that even a million of them take less.
constexpr std::size_t kLargestReport = 256 * 1024 * 1024;

RunResult NotStarted(Error error) { return {error, false}; }

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
  const std::size_t at = text.find(mark);
  return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

/// Also where the file does not exist yet, and on a disk that ignores letter case.
bool NameOneFile(const fs::path& one, const fs::path& other) {
  std::error_code missing;
  return fs::equivalent(one, other, missing) ||
         (EqualIgnoringCase(one.filename().native(), other.filename().native()) &&
          fs::equivalent(one.parent_path(), other.parent_path(), missing));
}

bool IsOwnFile(const Runtime& runtime, std::string_view source, const fs::path& target) {
  const pc::Files& files = runtime.machine.files;
  std::vector<fs::path> own = runtime.own_files;
  own.push_back(files.PathOf(source));
  own.push_back(files.PathOf(runtime.help_file));
  if (const auto shipped = files.Find(runtime.help_file)) own.push_back(*shipped);
  return std::ranges::any_of(own, [&](const fs::path& path) { return NameOneFile(path, target); });
}

RunResult Show(Runtime& runtime, std::string_view name) {
  runtime.screen.Blank(pc::kWholeScreen, Colours{});
  const Error error = VIEW(runtime, name);
  return {error, error == Error::None};
}

/// Keys typed while a port waits are dropped, as while a report is built, so that none of them
/// answers the message that may follow. Esc and Ctrl-Esc give up.
bool EscTyped(Runtime& runtime) {
  bool typed = false;
  while (!typed && runtime.machine.KeyWaiting()) {
    const Key key = runtime.aliases.Translate(Decode(runtime.machine.ReadKey()));
    typed = key == Key::Esc || key == Key::CtrlEsc;
  }
  return typed;
}

RunResult Copy(Runtime& runtime, std::string_view source, std::string_view target) {
  if (target.empty()) return {Error::NoFileName};
  pc::Machine& machine = runtime.machine;
  const std::optional<fs::path> port_path = PathOfPort(machine.environment, target);
  const fs::path path = port_path.value_or(machine.files.PathOf(target));
  if (IsOwnFile(runtime, source, path)) return {Error::OwnFile};
  try {
    const pc::Bytes bytes = machine.files.Read(source, kLargestReport);
    if (!port_path) {
      machine.files.Replace(target, bytes);
      return {};
    }
    const Port port(path);
    if (port.error() != Error::None) return NotStarted(port.error());
    return {port.Send(machine, bytes, [&] { return EscTyped(runtime); })};
  } catch (const pc::FileError& failure) {
    const Error error = failure.code() ? ErrorOf(failure.code()) : Error::AccessDenied;
    return NotStarted(error == Error::FileNotFound ? Error::PathNotFound : error);
  }
}

}  // namespace

RunResult RunOwnCommand(Runtime& runtime, std::string_view line) {
  const auto [command, argument] = SplitAt(line, ' ');
  if (command == "t") return Show(runtime, argument);
  if (command != "zuv_out") return NotStarted(Error::FileNotFound);
  const auto [source, target] = SplitAt(argument, kTargetMark);
  return Copy(runtime, source, Trim(target));
}

int RunInShell(Runtime& runtime, std::string_view line) {
  const std::string shell = runtime.machine.environment.Get("COMSPEC");
  return runtime.machine.RunProgram({shell.empty() ? "/bin/sh" : shell, "-c", host::ToUtf8(line)});
}

}  // namespace runtime
