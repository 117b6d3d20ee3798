// Making a file that must never replace another, nor be seen half written.
#include "platform/runtime/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/pc/files.h"
#include "platform/runtime/failure.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

/// Network file systems know only the second way, and some local ones only the first.
bool NameUnlessTaken(const fs::path& draft, const fs::path& path) {
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno == EINVAL && link(draft.c_str(), path.c_str()) == 0) return true;
  return errno == EEXIST;
}

}  // namespace

bool IsMissing(const fs::path& path) {
  std::error_code reason;
  if (fs::symlink_status(path, reason).type() == fs::file_type::not_found) return true;
  if (reason) throw Failure(ErrorOf(reason));
  return false;
}

void CreateUnlessPresent(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::optional<fs::perms> permissions) {
  const fs::path draft = path.string() + "." + std::to_string(gettid()) + ".first";
  pc::ReplaceFile(draft, bytes, pc::Link::Replace, permissions);
  const bool named = NameUnlessTaken(draft, path);
  const std::error_code reason(errno, std::generic_category());
  unlink(draft.c_str());
  if (!named) throw Failure(ErrorOf(reason));
  pc::FlushFolderOf(path);
}

}  // namespace runtime
