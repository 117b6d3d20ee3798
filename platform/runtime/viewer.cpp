// The full-screen viewer of text files.
#include "platform/runtime/viewer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/pc/descriptor.h"
#include "platform/runtime/text.h"

namespace runtime {
namespace {

using Offset = off_t;

constexpr int kTabStop = 8;

/// A file's lines, each known by the offset of its start. Only a small part is ever in memory.
class Lines {
 public:
  Lines(int descriptor, Offset size) : descriptor_(descriptor), size_(size) {}

  Offset end() const { return size_; }

  /// The start of the line `count` further on, or back if negative, stopping at the file's ends.
  Offset Moved(Offset start, int count) {
    for (; count > 0 && start < size_; --count) {
      while (start < size_ && At(start) != '\n') ++start;
      start = std::min(start + 1, size_);
    }
    for (; count < 0 && start > 0; ++count) {
      for (--start; start > 0 && At(start - 1) != '\n';) --start;
    }
    return start;
  }

  /// What a screen row shows of a line whose first `hidden` columns lie to its left.
  std::string Row(Offset start, std::size_t hidden) {
    std::string text;
    for (; start < size_ && At(start) != '\n' && text.size() < hidden + kColumns; ++start) {
      if (At(start) == '\t') {
        text.append(kTabStop - text.size() % kTabStop, ' ');
      } else if (At(start) != '\r') {
        text += At(start);
      }
    }
    return Left(text.erase(0, hidden), kColumns);
  }

 private:
  /// What cannot be read shows as blanks.
  char At(Offset offset) {
    if (offset < held_from_ || offset >= held_to_) {
      held_from_ = std::max<Offset>(offset - std::ssize(held_) / 2, 0);
      held_to_ = held_from_ + std::ssize(held_);
      const ssize_t read = pread(descriptor_, held_.data(), held_.size(), held_from_);
      std::fill(held_.begin() + std::max<ssize_t>(read, 0), held_.end(), ' ');
    }
    return held_[offset - held_from_];
  }

  int descriptor_;
  Offset size_;
  std::array<char, 4096> held_{};
  Offset held_from_ = 0;
  Offset held_to_ = 0;
};

void Browse(Runtime& runtime, Lines lines) {
  const Colours colours = runtime.screen.ColoursAt(runtime.screen.cursor());
  const Offset last_screen = lines.Moved(lines.end(), -kRows);
  Offset top = 0;
  std::size_t hidden = 0;
  while (true) {
    top = std::min(top, last_screen);
    Offset start = top;
    for (int row = 1; row <= kRows; ++row, start = lines.Moved(start, 1)) {
      runtime.screen.Show({row, 1}, lines.Row(start, hidden), colours);
    }
    switch (Decode(runtime.machine.ReadKey())) {
      case Key::Esc: return;
      case Key::Home: top = 0; break;
      case Key::End: top = last_screen; break;
      case Key::Up: top = lines.Moved(top, -1); break;
      case Key::Down: top = lines.Moved(top, 1); break;
      case Key::PgUp: top = lines.Moved(top, -kRows); break;
      case Key::PgDn: top = lines.Moved(top, kRows); break;
      case Key::Right: hidden += kTabStop; break;
      case Key::Left: hidden = 0; break;
      default: break;
    }
  }
}

}  // namespace

Error VIEW(Runtime& runtime, std::string_view name) {
  const auto path = runtime.machine.files.Find(Clip(name));
  if (!path) return Error::FileNotFound;
  const pc::Descriptor file(open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status{};
  if (!file.IsOpen() || fstat(file.number(), &status) != 0) {
    return ErrorOf({errno, std::generic_category()});
  }
  if (!S_ISREG(status.st_mode)) return Error::AccessDenied;
  Browse(runtime, {file.number(), status.st_size});
  return Error::None;
}

}  // namespace runtime
