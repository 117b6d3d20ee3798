// A keyed file while it is open: the data file, its keys, and the work that involves both.
#include "platform/runtime/open_file.h"

#include <algorithm>
#include <iterator>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

/// How often a pass over a damaged file starts again because another station wrote meanwhile.
constexpr int kAttemptsAtADamagedFile = 5;

/// Names the records that a damaged page hid from `table`, as far as an order that is up to date
/// knows them, so that they keep their place among the damaged ones.
void NameLost(RecordTable& table, const KeyOrder& order) {
  if (table.lost == 0) return;
  std::vector<RecordNumber> known = order.numbers();
  std::ranges::sort(known);
  std::vector<RecordNumber> read = table.numbers;
  read.insert(read.end(), table.damaged.begin(), table.damaged.end());
  std::ranges::sort(read);
  std::vector<RecordNumber> lost;
  std::ranges::set_difference(known, read, std::back_inserter(lost));
  if (std::ssize(lost) > table.lost) return;
  table.damaged.insert(table.damaged.end(), lost.begin(), lost.end());
  std::ranges::sort(table.damaged);
  table.lost -= std::ssize(lost);
}

}  // namespace

OpenFile::OpenFile(const std::filesystem::path& path, Database::Access access,
                   std::size_t record_size, const std::vector<KeyParts>& keys, Cipher& cipher,
                   Patience patience)
    : access_(access), data_(path, access, record_size, cipher, std::move(patience)) {
  for (const KeyParts& parts : keys) {
    keys_.emplace_back(path, static_cast<KeyNumber>(keys_.size()), parts);
  }
}

void OpenFile::LoadKeys() {
  // Nobody could mend the key files of a shipped file, so its keys are sorted at their first use.
  if (access_ == Database::Access::Read) return;
  data_.Reading([&] {
    for (KeyOrder& key : keys_) key.Load(data_);
  });
}

std::ptrdiff_t OpenFile::BuildKeys() {
  std::ptrdiff_t unreadable = 0;
  data_.Reading([&] {
    const RecordTable table = data_.ReadAll();
    unreadable = std::ssize(table.damaged) + table.lost;
    for (KeyOrder& key : keys_) key.Sort(table, data_.generation());
    // A key that is not saved now is saved, or named, when the file is closed.
    if (access_ == Database::Access::ReadWrite) SaveKeys();
  });
  return unreadable;
}

std::vector<std::string> OpenFile::SaveKeys() {
  std::vector<std::string> unsaved;
  for (KeyOrder& key : keys_) {
    if (Attempt([&] { key.Save(); }) != Error::None) unsaved.push_back(key.FileName());
  }
  return unsaved;
}

std::vector<std::string> OpenFile::SaveKeysBeforeClosing() {
  const auto is_saved = [&](const KeyOrder& key) { return key.IsSavedAt(data_.generation()); };
  if (access_ == Database::Access::Read || std::ranges::all_of(keys_, is_saved)) return {};
  data_.SetPatience({});
  std::vector<std::string> unsaved;
  Attempt([&] {
    data_.Writing([&] {
      CatchUp(keys_, data_);
      unsaved = SaveKeys();
      // A key that was not saved catches up from the log when the file is next opened.
      if (unsaved.empty()) data_.EmptyLog();
    });
  });
  return unsaved;
}

pc::Bytes OpenFile::Existing(RecordNumber number) {
  std::optional<pc::Bytes> record = data_.Read(number);
  if (!record) throw Failure(Error::RecordNotFound);
  return std::move(*record);
}

pc::Bytes OpenFile::Read(RecordNumber number) {
  pc::Bytes record;
  data_.Reading([&] { record = Existing(number); });
  return record;
}

Sequence::Entry OpenFile::Find(KeyNumber key, RecordBytes pattern) {
  const std::string value = ValueOf(key, pattern);
  Sequence search(data_, keys_);
  search.Set(key, {value}, {value});
  std::optional<Sequence::Entry> found = search.Step(Direction::Forward);
  if (!found || (!found->record.empty() && ValueOf(key, found->record) != value)) {
    throw Failure(Error::RecordNotFound);
  }
  return std::move(*found);
}

std::string OpenFile::ValueOf(KeyNumber key, RecordBytes record) const {
  return KeyValue(keys_.at(static_cast<int>(key)).parts(), record);
}

void OpenFile::Put(RecordNumber number, RecordBytes record) {
  data_.Writing([&] {
    if (!std::ranges::equal(Existing(number), record)) data_.Rewrite(number, record);
  });
}

void OpenFile::Delete(RecordNumber number) {
  data_.Writing([&] {
    Existing(number);
    data_.Delete(number);
  });
}

std::ptrdiff_t OpenFile::ReviseAll(const std::function<void(std::span<std::uint8_t>)>& revise) {
  RecordTable table;
  std::size_t changes = 0;
  std::vector<std::vector<std::uint32_t>> moved(keys_.size());  // For each key, by table index.
  const auto write = [&] {
    std::vector<std::uint32_t> revised;
    pc::Bytes before;
    for (std::size_t i = 0; i < table.numbers.size(); ++i) {
      const std::span<std::uint8_t> record = table.Record(i);
      before.assign(record.begin(), record.end());
      revise(record);
      if (std::ranges::equal(before, record)) continue;
      const auto index = static_cast<std::uint32_t>(i);
      revised.push_back(index);
      for (std::size_t k = 0; k < keys_.size(); ++k) {
        if (!SameKeyValue(keys_[k].parts(), before, record)) moved[k].push_back(index);
      }
    }
    data_.Rewrite(table, revised);
    changes = revised.size();
  };

  // SQLite refuses every write of a transaction in which it has met a damaged page. So the
  // records of a damaged file are read in one transaction and written in the next, as long as no
  // other station has written in between.
  for (int attempt = 0;; ++attempt) {
    if (attempt == kAttemptsAtADamagedFile) throw Failure(Error::FileHeld);
    std::optional<Generation> damaged_at;
    const Error error = Attempt([&] {
      data_.Writing([&] {
        CatchUp(keys_, data_);
        table = data_.ReadAll(true);
        if (!keys_.empty()) NameLost(table, keys_.front());
        if (!data_.met_damage()) return write();
        damaged_at = data_.generation();
        throw Failure(Error::DamagedRecord);
      });
    });
    if (!damaged_at) {
      if (error != Error::None) throw Failure(error);
      break;
    }
    bool unchanged = false;
    data_.Writing([&] {
      unchanged = data_.generation() == *damaged_at;
      if (unchanged) write();
    });
    if (unchanged) break;
  }

  // The keys could catch up by themselves, but would have to read every record again.
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    if (moved[k].empty()) {
      keys_[k].Restamp(data_.generation());
    } else if (!KeyOrder::AreFew(changes, data_)) {
      keys_[k].Resort(table, moved[k], data_.generation());
    }
  }
  return std::ssize(table.damaged) + table.lost;
}

std::ptrdiff_t OpenFile::Pack() {
  const std::ptrdiff_t unreadable = BuildKeys();
  if (unreadable == 0) data_.Compact();
  return unreadable;
}

}  // namespace runtime
