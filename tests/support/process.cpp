/*
 * Runs shell commands, either to their end for their output or beside the test as a `Process`.
 * `Eventually` is the wait that the other waits build on: it polls up to a limit, so a condition
 * that stays false costs time but does not hold the test for ever. A `Process` keeps its child's
 * status once it has collected it, and sends no signals from then on. `Sessions` looks through
 * /proc instead, so it also finds processes that the test did not start itself.
 */
#include "tests/support/process.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace support {

std::string Output(const std::string& command) {
  // The "e" closes this end of the pipe in programs that are started meanwhile, which would
  // otherwise inherit it.
  FILE* pipe = popen(command.c_str(), "re");
  if (pipe == nullptr) return "";
  std::string output;
  std::array<char, 65536> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe)) {
    output.append(block.data(), count);
  }
  pclose(pipe);
  return output;
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto give_up = std::chrono::steady_clock::now() + 40s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::chrono::hours NoonOffset() {
  using std::chrono::hours;
  // Static, so that the offset stays the same when the hour changes during the run.
  static const hours now =
      std::chrono::floor<hours>(std::chrono::system_clock::now().time_since_epoch());
  // At 15:20 UTC this is 12 - 15 = -3 hours, so the tests' clock shows 12:20. `ProgramCommand`
  // turns the sign round, because TZ counts the hours west of UTC: TEST3.
  return hours{12} - now % std::chrono::days{1};
}

namespace {

struct Status {
  pid_t session;
  unsigned long long start;
};

/// The session and the start of a process, or nothing once it has ended.
std::optional<Status> StatusOf(pid_t id) {
  std::ifstream file(fmt::format("/proc/{}/stat", id));
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  // The name in parentheses may hold blanks and parentheses of its own.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  char state = 0;
  std::string skipped;
  Status status{};
  fields >> state >> skipped >> skipped >> status.session;
  // The session was field 6 of the line, and the start time is field 22.
  for (int field = 7; field < 22; ++field) fields >> skipped;
  if (!(fields >> status.start) || state == 'Z') return std::nullopt;
  return status;
}

}  // namespace

Sessions::Sessions(const std::vector<pid_t>& leaders) {
  for (const pid_t leader : leaders) {
    // A leader that has already ended is left out, so the object has to be made while the shells
    // still run.
    if (const std::optional<Status> status = StatusOf(leader)) {
      leaders_.emplace_back(leader, status->start);
    }
  }
}

std::vector<pid_t> Sessions::Left() const {
  std::vector<pid_t> left;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t id = std::stoi(name);
    const std::optional<Status> status = StatusOf(id);
    if (status && std::ranges::any_of(leaders_, [&](const auto& leader) {
          return status->session == leader.first && status->start >= leader.second;
        })) {
      left.push_back(id);
    }
  }
  return left;
}

void Sessions::AwaitEnd() const {
  if (leaders_.empty() || Eventually([&] { return Left().empty(); })) return;
  for (const pid_t id : Left()) kill(id, SIGKILL);
  Eventually([&] { return Left().empty(); });
}

std::string ProgramCommand(const std::string& program, const TemporaryFolder& folder,
                           const std::string& settings) {
  // The display's and the sound card's libraries keep memory to the end, so leaks are left to the
  // tests on the scripted host.
  return fmt::format(
      "env -i -C '{0}' HOME='{0}' TZ=TEST{4} PC_SEED=1 SDL_AUDIODRIVER=none "
      "DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0 {1} '{2}'/bin/{3}",
      folder.path().string(), settings, BUILD_DIR, program, -NoonOffset().count());
}

Process::Process(const std::string& command) {
  // With exec the command takes the shell's place, so `id_` is the program's own and signals reach
  // it.
  const std::string line = "exec " + command;
  id_ = fork();
  if (id_ != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  _exit(127);
}

Process::~Process() {
  // Gives the program the chance to end by itself. `ExitCode` waits up to 40 seconds for that, and
  // if it came, the SIGKILL below is not sent.
  Signal(SIGTERM);
  ExitCode();
  Signal(SIGKILL);
  if (id_ > 0 && !status_) waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) const {
  if (id_ > 0 && !status_) kill(id_, signal);
}

std::optional<int> Process::ExitCode() {
  Eventually([&] {
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  });
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

}  // namespace support
