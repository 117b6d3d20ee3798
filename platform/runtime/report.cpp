// The report facility: bands of text, laid out in pages and written to a file.
#include "platform/runtime/report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace runtime {
namespace {

/// Room for a usual line and its ending, so that no text has to grow piece by piece.
constexpr std::size_t kLineRoom = 84;

}  // namespace

Band& Band::Put(int line, int column, std::string_view text) {
  std::string& characters = lines_.at(line - 1);
  characters.reserve(kLineRoom);
  const std::size_t start = column - 1;
  characters.resize(std::max(characters.size(), start + text.size()), ' ');
  std::ranges::copy(text, &characters[start]);
  return *this;
}

std::string Band::Bytes() const {
  if (lines_.empty()) return "\r";
  std::string bytes;
  bytes.reserve(lines_.size() * kLineRoom);
  for (const std::string& line : lines_) {
    bytes += line;
    bytes += &line == &lines_.back() ? "\r\n\r" : "\n\r";
  }
  return bytes;
}

Report::Report(const pc::Files& files, PageLayout layout, int& page, int& line)
    : files_(files), layout_(std::move(layout)), page_(page), line_(line) {}

Error Report::Open(std::string_view device) {
  if (file_) return Error::FileAlreadyOpen;
  error_ = Error::None;
  const bool appends = device.starts_with('+');
  const std::filesystem::path path = files_.PathOf(device.substr(appends ? 1 : 0));

  // An old file is not reused, since it may be a link or open to others.
  if (!appends) unlink(path.c_str());
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (appends ? O_APPEND : O_EXCL);
  const int descriptor = open(path.c_str(), flags, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) file_.reset(fdopen(descriptor, "a"));
  Check(file_ != nullptr);
  if (file_) {
    std::setvbuf(file_.get(), buffer_.data(), _IOFBF, buffer_.size());
    BeginPage();
  } else if (descriptor >= 0) {
    close(descriptor);
  }
  return error_;
}

Error Report::Print(const Band& band) {
  if (!file_) return error_ == Error::None ? Error::FileNotOpen : error_;
  if (layout_.length != 0 && printed_ + band.lines() > layout_.length) {
    EndPage();
    BeginPage();
  }
  Write(band.Bytes());
  printed_ += band.lines();
  line_ += band.lines();
  return error_;
}

Error Report::Close() {
  if (!file_) return error_;
  EndPage();
  Check(std::fclose(file_.release()) == 0);
  return error_;
}

void Report::BeginPage() {
  ++page_;
  line_ = 1;
  printed_ = 0;
  if (!layout_.header) return;
  const Band header = layout_.header(page_);
  Write(header.Bytes());
  line_ += header.lines();
}

/// Without a footer there is nothing to move down to.
void Report::EndPage() {
  if (!layout_.footer) return;
  Write("\r");
  Write(std::string(std::max(layout_.length - printed_, 0), '\n'));
  Write(layout_.footer(page_).Bytes());
  Write("\f\r");
}

void Report::Write(std::string_view bytes) {
  if (error_ != Error::None) return;
  Check(std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size());
}

void Report::Check(bool succeeded) {
  if (!succeeded && error_ == Error::None) error_ = ErrorOf({errno, std::generic_category()});
}

}  // namespace runtime
