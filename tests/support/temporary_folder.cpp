/*
 * Makes a uniquely named folder under the system's temporary directory, writes and reads files by
 * names relative to it, and deletes the whole tree when the object dies.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` replaces the six X's in place, so the name must be a writable string.
  std::string name = std::filesystem::temp_directory_path() / "triptych-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A test that made a folder read-only may have failed before it could undo that.
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto entry = fs::recursive_directory_iterator(path_, ignored);
       entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
    // A folder is yielded before the iterator descends into it, so rights added here let the next
    // increment open it. Links are skipped because `permissions` follows them, possibly out of
    // this tree.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
      fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
  std::ostringstream content;
  content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace support
