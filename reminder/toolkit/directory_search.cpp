// Listing a directory.
#include "reminder/toolkit/directory_search.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/host/code_page.h"
#include "reminder/toolkit/dos_services.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;
using runtime::Error;

/// A name without an extension has an empty one, so that "*.*" fits every name.
bool Fits(const std::string& name, const std::string& pattern) {
  // The pattern goes to `fnmatch`, where "[" would open a set of characters. The backslash keeps
  // it an ordinary character, so that just "*" and "?" act as wildcards.
  std::string escaped;
  for (const char character : pattern) {
    if (character == '[') escaped += '\\';
    escaped += character;
  }
  const auto fits = [&](const std::string& text) {
    return fnmatch(escaped.c_str(), text.c_str(), FNM_CASEFOLD) == 0;
  };
  // "README" does not fit "*.*" by itself, but "README." does.
  return fits(name) || (name.find('.') == std::string::npos && fits(name + "."));
}

void Stamp(DirectoryEntry& entry, std::time_t changed) {
  constexpr int kFirstYear = 80;  // Counted from 1900.
  std::tm local{};
  localtime_r(&changed, &local);
  // The year has seven bits, so years before 1980 count as 1980 and those after 2107 as 2107.
  const int years = std::clamp(local.tm_year - kFirstYear, 0, 127);
  // Year, month and day share 16 bits: 15 March 2024 is 44 << 9 | 3 << 5 | 15 = 22639.
  entry.date = years << 9 | (local.tm_mon + 1) << 5 | local.tm_mday;
  // Seconds are stored halved, as five bits hold no more than 31; an odd second is lost.
  entry.time = local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2;
}

std::optional<DirectoryEntry> EntryOf(const fs::path& path) {
  // The closing zero is part of the name, so the length check below makes room for it as well.
  const std::string name = host::FromUtf8(path.filename().native()) + '\0';
  DirectoryEntry entry{.name = name};
  struct stat status{};
  // Names that do not fit the field are left out of the listing. `stat` follows links, so a link
  // shows its target's data, and one without a target is left out.
  if (name.size() > entry.name.view().size() || stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  const bool is_directory = S_ISDIR(status.st_mode);
  entry.attribute = is_directory ? DirectoryEntry::kDirectory : DirectoryEntry::kArchive;
  if (name.starts_with('.')) entry.attribute |= DirectoryEntry::kHidden;
  if ((status.st_mode & S_IWUSR) == 0) entry.attribute |= DirectoryEntry::kReadOnly;
  // Larger files show the greatest size that 32 bits hold.
  if (!is_directory) entry.size = std::min<off_t>(status.st_size, UINT32_MAX);
  Stamp(entry, status.st_mtime);
  return entry;
}

Error TakeNext(SearchRecord& record) {
  if (record.to_come.empty()) return Error::NoMoreFiles;
  // Assigns just the entry part of the record, so the queue in `to_come` survives. It must come
  // before the pop, which destroys the front entry.
  static_cast<DirectoryEntry&>(record) = record.to_come.front();
  record.to_come.pop_front();
  return Error::None;
}

Error Search(const fs::path& pattern, SearchRecord& record) {
  std::error_code error;
  for (fs::directory_iterator found(pattern.parent_path(), error);
       !error && found != fs::directory_iterator(); found.increment(error)) {
    if (!Fits(found->path().filename(), pattern.filename())) continue;
    if (const auto entry = EntryOf(found->path())) record.to_come.push_back(*entry);
  }
  if (error) return Error::PathNotFound;
  // The file system gives names in no particular order.
  std::ranges::sort(record.to_come, {}, [](const auto& entry) { return entry.name.view(); });
  const bool one_name = pattern.filename().native().find_first_of("*?") == std::string::npos;
  // A plain name that matches nothing is a missing file, while a pattern with wildcards that
  // matches nothing answers `NoMoreFiles` through `TakeNext`.
  return one_name && record.to_come.empty() ? Error::FileNotFound : TakeNext(record);
}

}  // namespace

void SETDIR(Toolkit& kit, std::string_view pattern, SearchRecord& record) {
  // Drops what an earlier search left in the record, its queue included.
  record = {};
  kit.error = IsNameTooLong(pattern)
                  ? Error::PathNotFound
                  : Search(kit.machine.files.PathOf(runtime::Clip(pattern)), record);
  // The record already holds the first entry. Keeping the answer lets the first `NEXTDIR` report
  // that entry instead of skipping it.
  record.first_answer = kit.error;
}

void NEXTDIR(Toolkit& kit, SearchRecord& record) {
  // Taken once and cleared. With files A and B, the calls after `SETDIR` yield A, then B, then
  // `NoMoreFiles`.
  const std::optional<Error> first_answer = std::exchange(record.first_answer, std::nullopt);
  kit.error = first_answer ? *first_answer : TakeNext(record);
}

}  // namespace toolkit
