/*
 * Maps the programs' names to host paths and reads and writes whole files there. `Files` picks the
 * path, from the current directory, the shipped folder or drive C, and hands it to the free
 * functions, which know host paths alone. Reads are bounded by a size limit, and writes go to a
 * draft that is renamed over the target. A failed read or write throws `FileError`, while
 * `MakeDirectory` returns the host's code.
 */
#include "platform/pc/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ranges>
#include <utility>

#include "platform/host/code_page.h"
#include "platform/pc/descriptor.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kAnyoneMayWrite = 0666;
/// As many links as the host follows in one name.
constexpr int kMostLinks = 40;

/// Turns a system call's failure into a `FileError`.
void Check(bool succeeded, const fs::path& path) {
  // `errno` is read only here, so nothing that could change it may come between the failed call
  // and `Check`.
  if (!succeeded) throw FileError(path.filename().string(), {errno, std::generic_category()});
}

// A slash has to follow the colon: `c:\a` and `C:/a` match, while `c:a` is taken as a relative
// name.
bool IsOnDriveC(std::string_view name) {
  return name.size() > 2 && (name[0] == 'c' || name[0] == 'C') && name[1] == ':' &&
         (name[2] == '\\' || name[2] == '/');
}

fs::path HostName(std::string_view name) {
  std::string text = host::ToUtf8(name);
  // No byte of a longer UTF-8 character equals a backslash, so replacing after the conversion
  // cannot damage a letter.
  std::ranges::replace(text, '\\', '/');
  return text;
}

void WriteNew(const fs::path& path, const fs::path& named, std::span<const std::uint8_t> bytes,
              mode_t mode) {
  // A killed program may have left a draft of this name. It is removed first, because O_EXCL
  // refuses a name that exists, even one that is a link.
  unlink(path.c_str());
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  Check(file.IsOpen(), named);
  while (!bytes.empty()) {
    // `write` may take fewer bytes than it is offered, so the rest is offered again.
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    Check(written > 0, named);
    bytes = bytes.subspan(written);
  }
  // The contents must reach the disk before the caller renames the file, or a power cut could
  // leave the new name on an incomplete file.
  Check(fsync(file.number()) == 0, named);
}

/// Reads on until the file ends or `bytes` holds `count` of them. Tells whether the file ended.
bool ReadOn(const Descriptor& file, const fs::path& path, Bytes& bytes, std::size_t count) {
  std::array<std::uint8_t, 65536> block;
  while (bytes.size() < count) {
    const ssize_t got =
        read(file.number(), block.data(), std::min(block.size(), count - bytes.size()));
    Check(got >= 0, path);
    if (got == 0) return true;
    bytes.insert(bytes.end(), block.begin(), block.begin() + got);
  }
  return false;
}

}  // namespace

FileError::FileError(std::string_view name, std::error_code code)
    : FileError(name, code.message()) {
  // The constructor for a plain reason leaves `code_` empty, and `Files::Replace` tells the two
  // kinds apart by that.
  code_ = code;
}

FileError::FileError(std::string_view name, std::string_view reason)
    : std::runtime_error(std::string(name) + ": " + std::string(reason)) {}

FileError FileError::FolderNotMade(std::string_view folder, std::error_code code) {
  return {"Cannot make the folder " + std::string(folder) + " for drive C (PC_DRIVE_C)", code};
}

FileError FileError::NotWrittenOnDriveC(const fs::path& path, std::error_code code) {
  return {"Cannot write " + path.filename().string() + " in the folder " +
              path.parent_path().string() + " for drive C (PC_DRIVE_C)",
          code};
}

Files::Files(fs::path current, fs::path shipped, fs::path drive_c)
    : current_(std::move(current)), shipped_(std::move(shipped)), drive_c_(std::move(drive_c)) {}

fs::path Files::PathOf(std::string_view name) const {
  if (!IsOnDriveC(name)) return current_ / HostName(name);
  // Above the root of a drive is that root again.
  return drive_c_ / HostName(name.substr(2)).lexically_normal().relative_path();
}

std::optional<fs::path> Files::Find(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  std::error_code ignored;
  fs::path own = PathOf(name);
  // Only a name that is certainly missing goes on to the shipped files. One that cannot be
  // examined, say for lack of permission, is returned, so that reading it reports the real error
  // instead of quietly using the shipped file.
  if (fs::status(own, ignored).type() != fs::file_type::not_found) return own;
  fs::path shipped = shipped_ / HostName(name);
  if (!IsOnDriveC(name) && fs::exists(shipped, ignored)) return shipped;
  return std::nullopt;
}

bool Files::CanRead(std::string_view name) const {
  const std::optional<fs::path> path = Find(name);
  std::error_code ignored;
  return path && fs::is_regular_file(*path, ignored) && access(path->c_str(), R_OK) == 0;
}

Bytes Files::Read(std::string_view name, std::size_t largest) const {
  // If nothing was found, the file's own place is tried all the same, so that the failing open
  // supplies the error.
  return ReadFile(Find(name).value_or(PathOf(name)), largest);
}

std::string Files::ReadText(std::string_view name, std::size_t largest) const {
  const Bytes bytes = Read(name, largest);
  return {bytes.begin(), bytes.end()};
}

void Files::Replace(std::string_view name, std::span<const std::uint8_t> bytes, Link link) const {
  const fs::path path = PathOf(name);
  if (!IsOnDriveC(name)) return ReplaceFile(path, bytes, link);
  MakeDriveC();
  try {
    ReplaceFile(path, bytes, link);
  } catch (const FileError& error) {
    // An error without a host code, such as "Not a file", goes on unchanged.
    if (!error.code()) throw;
    throw FileError::NotWrittenOnDriveC(path, error.code());
  }
}

void Files::Replace(std::string_view name, std::string_view text, Link link) const {
  Replace(name, Bytes(text.begin(), text.end()), link);
}

std::error_code Files::MakeDirectory(std::string_view name) const {
  if (IsOnDriveC(name)) {
    try {
      MakeDriveC();
    } catch (const FileError& error) {
      return error.code();
    }
  }
  if (mkdir(PathOf(name).c_str(), ACCESSPERMS) != 0) return {errno, std::generic_category()};
  return {};
}

void Files::MakeDriveC() const {
  std::error_code ignored;
  std::vector<fs::path> missing;
  // Walks up from drive C to the first folder that exists. With only /home/me there, /home/me/a/b
  // collects b and then a, and the loop below makes them in reverse, a before b.
  for (fs::path folder = drive_c_; !folder.empty() && !fs::is_directory(folder, ignored);
       folder = folder.parent_path()) {
    missing.push_back(folder);
    // The parent of the root is the root itself, so without this the walk would never end.
    if (folder == folder.root_path()) break;
  }
  for (const fs::path& folder : std::ranges::reverse_view(missing)) {
    if (mkdir(folder.c_str(), ACCESSPERMS) == 0) continue;
    std::error_code error{errno, std::generic_category()};
    if (error == std::errc::file_exists) {
      if (fs::is_directory(folder, ignored)) continue;  // Another program made it meanwhile.
      // Something other than a folder holds the name, and "file exists" would not tell the user
      // what is wrong.
      error = std::make_error_code(std::errc::not_a_directory);
    }
    throw FileError::FolderNotMade(folder.string(), error);
  }
}

bool IsTooLarge(const FileError& error) { return error.code() == std::errc::file_too_large; }

Bytes ReadFile(const fs::path& path, std::size_t largest) {
  // With a start of 0 nothing is read before the limit is asked for.
  return ReadFile(path, 0, [largest](std::span<const std::uint8_t> /*start*/) { return largest; });
}

Bytes ReadFile(const fs::path& path, std::size_t start, const SizeFromStart& largest) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status{};
  Check(file.IsOpen() && fstat(file.number(), &status) == 0, path);
  if (!S_ISREG(status.st_mode)) throw FileError(path.filename().string(), "Not a file");

  Bytes bytes;
  if (ReadOn(file, path, bytes, start)) return bytes;
  const std::size_t most = largest(bytes);
  const FileError too_large(path.filename().string(),
                            std::make_error_code(std::errc::file_too_large));
  // The size on record is checked before memory is reserved for it.
  if (static_cast<std::uintmax_t>(status.st_size) > most) throw too_large;
  bytes.reserve(status.st_size);
  // A byte beyond the most tells of a file that has grown since.
  if (!ReadOn(file, path, bytes, most + 1)) throw too_large;
  return bytes;
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, Link link,
                 std::optional<fs::perms> permissions) {
  // `rename` replaces a link instead of writing through it, so a link to be followed is resolved
  // first.
  const fs::path target = link == Link::Follow ? Resolved(path) : path;
  // A link that is replaced passes on nothing of itself, nor of the file that it leads to.
  struct stat old = {};
  mode_t mode = kAnyoneMayWrite;
  if (lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode)) {
    // `rename` asks for write permission on the folder only, so without this check a read-only
    // file would be replaced.
    Check(access(target.c_str(), W_OK) == 0, path);
    if (!S_ISREG(old.st_mode)) throw FileError(path.filename().string(), "Not a file");
    mode = old.st_mode & ACCESSPERMS;
  }
  if (permissions) mode = static_cast<mode_t>(*permissions);

  // The draft lies beside the target because `rename` cannot cross file systems. The process
  // number keeps the drafts of two running programs apart.
  const fs::path draft = target.string() + "." + std::to_string(getpid()) + ".new";
  try {
    WriteNew(draft, path, bytes, mode);
    Check(rename(draft.c_str(), target.c_str()) == 0, path);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
  FlushFolderOf(target);
}

bool OthersMayWrite(const fs::path& folder) {
  struct stat status{};
  // An empty path means the current directory. A folder that cannot be examined counts as one
  // where others may write.
  if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0) return true;
  return (status.st_uid != geteuid() && status.st_uid != 0) ||
         (status.st_mode & (S_IWGRP | S_IWOTH | S_ISVTX)) != 0;
}

fs::path Resolved(const fs::path& path) {
  fs::path target = path;
  for (int links = 0;; ++links) {
    std::error_code error;
    if (!fs::is_symlink(target, error) || OthersMayWrite(target.parent_path())) return target;
    // Forty links are followed; a forty-first throws.
    if (links == kMostLinks) {
      throw FileError(path.filename().string(), {ELOOP, std::generic_category()});
    }
    // A relative link counts from the folder that holds it, while an absolute one replaces that
    // folder.
    const fs::path next = target.parent_path() / fs::read_symlink(target, error);
    // The status is that of the next name itself, so a link to another link passes and is examined
    // in the next round. If nothing is there, the link is the result.
    if (error || !fs::exists(fs::symlink_status(next, error))) return target;
    target = next;
  }
}

void FlushFolderOf(const fs::path& path) {
  // A bare file name has no parent until it is made absolute.
  const fs::path folder = fs::absolute(path).parent_path();
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.number());
}

}  // namespace pc
