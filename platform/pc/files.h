// Files: the current directory, the shipped files behind it, and drive C:.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pc {

using Bytes = std::vector<std::uint8_t>;

/// What `ReplaceFile` does where the name is a symbolic link.
///
/// A link is never followed out of a folder that someone else may write to (a sticky one, one that
/// its group or everybody may write to, or another user's): anyone who can write there could have
/// planted it, to have a program overwrite a file that they cannot. There the link itself is
/// replaced, whatever is asked.
enum class Link {
  /// Replaces the file that it leads to: a user may link a settings or score file on purpose.
  Follow,
  /// Replaces the link itself, as a file that a program makes for itself beside its data.
  Replace,
};

/// A failed file operation. `what()` names the file and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view name, std::error_code code);
  /// For a file that was read but does not hold what it must.
  FileError(std::string_view name, std::string_view reason);
  /// For a folder of the host that drive C: needs and that could not be made. The message names it
  /// and the setting that places drive C:.
  static FileError FolderNotMade(std::string_view folder, std::error_code code);
  /// For a file of drive C: that could not be written. The message names its folder of the host,
  /// which is where the user has to look, and the setting that places drive C:.
  static FileError NotWrittenOnDriveC(const std::filesystem::path& path, std::error_code code);

  /// The host's reason, if the host gave one.
  std::error_code code() const { return code_; }

 private:
  std::error_code code_;
};

/// Turns the programs' file names into the host's.
///
/// A name is in code page 437 and may use either slash. One that begins with `c:\` lies on drive
/// C:, and a relative one in the current directory.
class Files {
 public:
  Files(std::filesystem::path current, std::filesystem::path shipped,
        std::filesystem::path drive_c);

  /// Where a file of that name is written.
  std::filesystem::path PathOf(std::string_view name) const;

  /// Where it is read: in its own place if something is there, else among the shipped files.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  bool CanRead(std::string_view name) const;

  /// The whole of a regular file, as `ReadFile` reads it. Throws `FileError`.
  Bytes Read(std::string_view name, std::size_t largest) const;
  std::string ReadText(std::string_view name, std::size_t largest) const;

  /// Writes a whole file as `ReplaceFile` does. Throws `FileError`, for a file on drive C: that has
  /// a reason of the host `FileError::NotWrittenOnDriveC`.
  void Replace(std::string_view name, std::span<const std::uint8_t> bytes,
               Link link = Link::Follow) const;
  void Replace(std::string_view name, std::string_view text, Link link = Link::Follow) const;

  /// Makes one directory in an existing one. Drive C: itself always exists.
  std::error_code MakeDirectory(std::string_view name) const;

  /// Drive C: is made, with the folders that lead to it, when something is first written there.
  /// Throws `FileError::FolderNotMade` for the first of them that cannot be made.
  void MakeDriveC() const;

 private:
  std::filesystem::path current_;
  std::filesystem::path shipped_;
  std::filesystem::path drive_c_;
};

/// Whether a `FileError` is of a file larger than it can rightly be.
bool IsTooLarge(const FileError& error);

/// The whole of a regular file of the host, which can rightly hold at most `largest` bytes. A
/// larger one is damage and is refused before any of it is read, so that no damaged or planted file
/// can hold a program up or fill its memory: see `IsTooLarge`. Throws `FileError`.
Bytes ReadFile(const std::filesystem::path& path, std::size_t largest);

/// The largest size that a file can rightly have, told by its first bytes.
using SizeFromStart = std::function<std::size_t(std::span<const std::uint8_t> start)>;

/// As above, for a file whose largest size follows from its first `start` bytes. One that is
/// shorter than that is read whole without asking.
Bytes ReadFile(const std::filesystem::path& path, std::size_t start, const SizeFromStart& largest);

/// Writes a new file, flushes it to the disk and renames it over the old one, so that a failure or
/// a kill leaves the old file whole. A link is followed as `link` says. The file has `permissions`
/// less the user's mask, or by default those of the old file. Throws `FileError`.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, Link link,
                 std::optional<std::filesystem::perms> permissions = std::nullopt);

/// Makes a file's new name outlast a power cut, on the file systems that can.
void FlushFolderOf(const std::filesystem::path& path);

/// Whether someone but the user could have planted a link in the folder: whether it is sticky, its
/// group or everybody may write to it, or it belongs to another user. Root, who may write anything
/// anyway, is no other user here, so that the links among the host's devices are followed.
bool OthersMayWrite(const std::filesystem::path& folder);

/// The file that a name leads to, through the links that lie in the user's own folders: so a link
/// is left only where others may write (see `Link`), or where it leads nowhere. Throws `FileError`
/// for a name that leads round in a circle.
std::filesystem::path Resolved(const std::filesystem::path& path);

}  // namespace pc
