// The printer and serial ports.
#include "platform/runtime/port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/runtime/text.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kPatience = 10s;
constexpr pc::Duration kRetryInterval = 10ms;

constexpr std::pair<const char*, const char*> kHostDevices[] = {
    {"LPT1", "/dev/lp0"},   {"LPT2", "/dev/lp1"},   {"LPT3", "/dev/lp2"},   {"COM1", "/dev/ttyS0"},
    {"COM2", "/dev/ttyS1"}, {"COM3", "/dev/ttyS2"}, {"COM4", "/dev/ttyS3"},
};

Error LastError() {
  switch (errno) {
    case ENOENT:
    case ENODEV: return Error::PortAbsent;
    case EAGAIN:
    case EBUSY:
    case EIO:
    case ENXIO:
    case EPIPE: return Error::PortNotReady;
    default: return ErrorOf({errno, std::generic_category()});
  }
}

/// Follows only the user's own links. In a folder that others may write to, a link is refused, also
/// one that takes the file's place meanwhile.
int OpenForAppending(const std::filesystem::path& path, Error& error) {
  std::filesystem::path target;
  try {
    target = pc::Resolved(path);
  } catch (const pc::FileError& failure) {
    error = ErrorOf(failure.code());
    return -1;
  }
  const bool shared = pc::OthersMayWrite(target.parent_path());
  // A file may be made, but none in the place of a device that is unplugged.
  const int create = target.lexically_normal().native().starts_with("/dev/") ? 0 : O_CREAT;
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create;
  const int descriptor = open(target.c_str(), flags | (shared ? O_NOFOLLOW : 0), DEFFILEMODE);
  if (descriptor < 0) {
    const int reason = errno;
    // The host refuses such a link as a loop, or, where another user made it in a sticky folder,
    // as a file that may not be reached: either way the link is why.
    struct stat status{};
    const bool is_link = lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
    errno = reason;
    error = shared && is_link ? Error::SharedLink : LastError();
  }
  return descriptor;
}

/// While it lives a serial line adds no carriage returns, and a pipe whose reader has gone gives an
/// error instead of ending the program.
class PlainWrites {
 public:
  explicit PlainWrites(int descriptor)
      : descriptor_(descriptor),
        is_line_(tcgetattr(descriptor, &settings_) == 0),
        on_broken_pipe_(std::signal(SIGPIPE, SIG_IGN)) {
    termios plain = settings_;
    plain.c_oflag &= ~OPOST;
    if (is_line_) tcsetattr(descriptor_, TCSANOW, &plain);
  }
  ~PlainWrites() {
    // Closing a serial line would wait for what it still holds.
    if (Unsent() > 0) tcflush(descriptor_, TCOFLUSH);
    if (is_line_) tcsetattr(descriptor_, TCSANOW, &settings_);
    std::signal(SIGPIPE, on_broken_pipe_);
  }
  PlainWrites(const PlainWrites&) = delete;
  PlainWrites& operator=(const PlainWrites&) = delete;

  /// The bytes that a serial line has taken but not yet passed on.
  std::size_t Unsent() const {
    int count = 0;
    return is_line_ && ioctl(descriptor_, TIOCOUTQ, &count) == 0 ? count : 0;
  }

 private:
  int descriptor_;
  termios settings_{};
  bool is_line_;
  void (*on_broken_pipe_)(int);
};

}  // namespace

std::optional<std::filesystem::path> PathOfPort(const pc::Environment& environment,
                                                std::string_view name) {
  for (const auto& [port, device] : kHostDevices) {
    if (!EqualIgnoringCase(name, port)) continue;
    const std::string setting = environment.Get(port);
    return setting.empty() ? device : environment.directory / setting;
  }
  return std::nullopt;
}

Port::Port(const std::filesystem::path& path) : file_(OpenForAppending(path, error_)) {}

Error Port::Send(pc::Machine& machine, std::span<const std::uint8_t> bytes,
                 const std::function<bool()>& cancelled) const {
  const PlainWrites plain(file_.number());
  pc::Instant last_moved = machine.Now();
  for (std::size_t left = bytes.size(); left > 0;) {
    if (cancelled()) return Error::Cancelled;
    const ssize_t taken = bytes.empty() ? 0 : write(file_.number(), bytes.data(), bytes.size());
    if (taken < 0 && errno != EAGAIN && errno != EINTR) return LastError();
    if (taken > 0) bytes = bytes.subspan(taken);
    const std::size_t left_before = std::exchange(left, bytes.size() + plain.Unsent());
    if (left < left_before) {
      last_moved = machine.Now();
      machine.Poll();
    } else if (machine.Now() - last_moved < kPatience) {
      machine.Delay(kRetryInterval);
    } else {
      return Error::PortNotReady;
    }
  }
  return Error::None;
}

}  // namespace runtime
