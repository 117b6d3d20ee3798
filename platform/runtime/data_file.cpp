// A data file: sealed records by number, and a log of which of them changed lately.
#include "platform/runtime/data_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <thread>
#include <utility>

#include "platform/runtime/failure.h"
#include "platform/runtime/new_file.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using Access = Database::Access;

constexpr int kApplicationId = 0x54726970;  // "Trip"
constexpr int kFormat = 1;

constexpr auto kSchema = R"(
  CREATE TABLE head(record_size INTEGER, salt BLOB, proof BLOB,
                    generation INTEGER, count INTEGER, last_number INTEGER);
  CREATE TABLE records(number INTEGER PRIMARY KEY, sealed BLOB);
  CREATE TABLE log(step INTEGER PRIMARY KEY, follows INTEGER, numbers BLOB);)";

// The journal stays SQLite's default one, which alone works on a shared folder and leaves the data
// in a single file. A commit is the journal's removal, and EXTRA waits for that to reach the disk.
constexpr auto kSettings = R"(
  PRAGMA synchronous = EXTRA;
  PRAGMA temp_store = MEMORY;
  PRAGMA cell_size_check = ON;)";

// Reading in a key's order comes back to every page many times, and so does a large commit: the
// cache may grow to hold 100,000 events. A sweep needs each page once, and filling a cache would
// take as long as the sweep itself.
constexpr auto kLargeCache = "PRAGMA cache_size = -40000";
constexpr auto kSmallCache = "PRAGMA cache_size = -500";

constexpr RecordNumber kHighestNumber = std::numeric_limits<RecordNumber>::max() - 1;

Generation NewGeneration() { return static_cast<Generation>(SecretRandom()); }

/// So many records are sealed or unsealed together, which bounds the memory that they take.
constexpr std::size_t kBatch = 8192;

/// Sealing and unsealing take most of a pass over every record, and each record stands alone. So a
/// long run of them is shared out among the processors, and done when this returns.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  constexpr std::size_t kLeastPerThread = 1024;
  constexpr std::size_t kMostThreads = 8;
  const std::size_t threads = std::clamp<std::size_t>(
      std::min<std::size_t>(std::thread::hardware_concurrency(), count / kLeastPerThread), 1,
      kMostThreads);
  std::vector<std::exception_ptr> failures(threads);
  const auto share = [&](std::size_t thread) {
    try {
      for (std::size_t i = thread; i < count; i += threads) work(i);
    } catch (...) {
      failures[thread] = std::current_exception();
    }
  };
  std::vector<std::jthread> helpers;
  for (std::size_t thread = 1; thread < threads; ++thread) helpers.emplace_back(share, thread);
  share(0);
  helpers.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

/// The longest run of ever greater numbers that can be picked out of `numbers`, keeping their
/// order.
std::vector<std::int64_t> LongestAscending(const std::vector<std::int64_t>& numbers) {
  std::vector<std::size_t> ends;  // Of the best run of each length found so far, by length.
  std::vector<std::ptrdiff_t> before(numbers.size(), -1);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto place = std::ranges::lower_bound(ends, numbers[i], {},
                                                [&](std::size_t end) { return numbers[end]; });
    if (place != ends.begin()) before[i] = static_cast<std::ptrdiff_t>(*std::prev(place));
    if (place == ends.end()) {
      ends.push_back(i);
    } else {
      *place = i;
    }
  }
  std::vector<std::int64_t> run;
  for (std::ptrdiff_t i = ends.empty() ? -1 : static_cast<std::ptrdiff_t>(ends.back()); i >= 0;
       i = before[i]) {
    run.push_back(numbers[i]);
  }
  std::ranges::reverse(run);
  return run;
}

void Require(bool sound) {
  if (!sound) throw Failure(Error::InvalidDataFile);
}

}  // namespace

void DataFile::Create(const fs::path& path, std::size_t record_size, Cipher& cipher) {
  if (!IsMissing(path)) return;
  // One left by a file that is gone would be played back into the new one.
  std::error_code none_there;
  fs::remove(JournalOf(path), none_there);

  const Cipher::Lock lock = cipher.NewLock();
  Database empty;
  empty.Script(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}; {}",
                           kApplicationId, kFormat, kSchema));
  empty.Run("INSERT INTO head VALUES(?, ?, ?, ?, 0, 0)", record_size, lock.salt, lock.proof,
            NewGeneration());
  CreateUnlessPresent(path, empty.Image());
}

fs::path DataFile::JournalOf(const fs::path& path) { return path.string() + "-journal"; }

DataFile::DataFile(const fs::path& path, Access access, std::size_t record_size, Cipher& cipher,
                   Patience patience)
    : database_(path, access), record_size_(record_size), cipher_(cipher) {
  SetPatience(std::move(patience));
  Cipher::Lock lock;
  database_.Transaction(Access::Read, [&] {
    CheckKind();
    lock = ReadLock();
  });
  database_.Script(kSettings);
  database_.Script(kLargeCache);
  cipher.Unlock(lock);
}

void DataFile::CheckKind() {
  Require(database_.Integer("PRAGMA application_id") == kApplicationId);
  Require(database_.Integer("PRAGMA user_version") == kFormat);
  Require(std::cmp_equal(database_.Integer("SELECT record_size FROM head"), record_size_));
  // SQLite itself overlooks a cut within the last page.
  const auto size = database_.Integer("PRAGMA page_count") * database_.Integer("PRAGMA page_size");
  Require(database_.FileSize() >= size);
}

Cipher::Lock DataFile::ReadLock() {
  auto head = database_.Select("SELECT salt, proof FROM head");
  Require(head.Next());
  const auto salt = head.Blob(0);
  const auto proof = head.Blob(1);
  return {{salt.begin(), salt.end()}, {proof.begin(), proof.end()}};
}

void DataFile::Compact() {
  database_.Script(kSmallCache);
  database_.Script("VACUUM");
  database_.Script(kLargeCache);
}

template <typename Work>
bool DataFile::OnSoundPages(const Work& work) {
  try {
    work();
    return true;
  } catch (const Failure& failure) {
    if (failure.error != Error::InvalidDataFile) throw;
    met_damage_ = true;
    return false;
  }
}

void DataFile::Reading(const std::function<void()>& work) {
  database_.Transaction(Access::Read, [&] {
    ReadHead();
    work();
  });
}

void DataFile::Writing(const std::function<void()>& work) {
  changed_.clear();
  met_damage_ = false;
  database_.Transaction(Access::ReadWrite, [&] {
    ReadHead();
    // If another file was copied over this one, nobody could read what this key seals into it.
    Require(cipher_.Fits(ReadLock()));
    work();
    if (!changed_.empty()) LogChanges();
  });
}

void DataFile::ReadHead() {
  auto head = database_.Select("SELECT generation, count, last_number FROM head");
  Require(head.Next());
  const std::int64_t count = head.Integer(1);
  const std::int64_t last_number = head.Integer(2);
  Require(count >= 0 && count <= last_number && last_number <= kHighestNumber);
  head_ = {head.Integer(0), static_cast<int>(count), static_cast<RecordNumber>(last_number)};
}

void DataFile::LogChanges() {
  database_.Run("INSERT INTO log(follows, numbers) VALUES(?, ?)", head_.generation,
                PackNumbers(changed_));
  head_.generation = NewGeneration();
  database_.Run("UPDATE head SET generation = ?, count = ?, last_number = ?", head_.generation,
                head_.count, head_.last_number);
}

RecordNumber DataFile::CheckedNumber(std::int64_t number) const {
  Require(number >= 1 && number <= head_.last_number);
  return static_cast<RecordNumber>(number);
}

std::optional<pc::Bytes> DataFile::Read(RecordNumber number) {
  std::optional<pc::Bytes> record;
  const bool found_its_page = OnSoundPages([&] {
    auto row = database_.Select("SELECT sealed FROM records WHERE number = ?", number);
    if (!row.Next()) return;
    record.emplace(record_size_);
    if (!cipher_.Unseal(number, row.Blob(0), *record)) record->clear();
  });
  // It may well lie on the damaged page that the search met.
  if (!found_its_page) return pc::Bytes{};
  return record;
}

RecordTable DataFile::ReadAll(bool keep_pages) {
  RecordTable table{.record_size = record_size_};
  table.bytes.reserve(std::min<std::size_t>(count() * record_size_, database_.FileSize()));
  std::vector<RecordNumber> numbers;
  std::vector<std::size_t> ends;  // Of each sealed record in `sealed`.
  pc::Bytes sealed;
  std::vector<char> sound;
  const auto unseal = [&] {
    const std::size_t first = table.numbers.size();
    table.bytes.resize((first + numbers.size()) * record_size_);
    sound.assign(numbers.size(), 0);
    InParallel(numbers.size(), [&](std::size_t i) {
      const std::size_t begin = i == 0 ? 0 : ends[i - 1];
      sound[i] = cipher_.Unseal(numbers[i], std::span(sealed).subspan(begin, ends[i] - begin),
                                table.Record(first + i));
    });
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (!sound[i]) {
        table.damaged.push_back(numbers[i]);
        continue;
      }
      const std::size_t place = table.numbers.size();
      table.numbers.push_back(numbers[i]);
      if (place != first + i)
        std::ranges::copy(table.Record(first + i), table.Record(place).begin());
    }
    table.bytes.resize(table.numbers.size() * record_size_);
    numbers.clear();
    ends.clear();
    sealed.clear();
  };

  const auto take = [&](RecordNumber number, std::span<const std::uint8_t> blob) {
    numbers.push_back(number);
    sealed.insert(sealed.end(), blob.begin(), blob.end());
    ends.push_back(sealed.size());
    if (numbers.size() == kBatch) unseal();
  };

  if (!keep_pages) database_.Script(kSmallCache);
  if (!Sweep(take, false)) {
    table = {.record_size = record_size_};
    numbers.clear();
    ends.clear();
    sealed.clear();
    Sweep(take, true);
  }
  unseal();
  if (!keep_pages) database_.Script(kLargeCache);
  const std::ptrdiff_t found = std::ssize(table.numbers) + std::ssize(table.damaged);
  Require(found <= count());
  table.lost = count() - found;
  return table;
}

bool DataFile::Sweep(const std::function<void(RecordNumber, RecordBytes sealed)>& take,
                     bool careful) {
  std::vector<std::int64_t> met;  // When careful, the numbers in the order of their pages.
  // A damaged page costs only the records on it: the sweep goes on beyond it.
  std::int64_t last = 0;
  bool misplaced = false;
  for (std::optional<std::int64_t> from = 1; from;) {
    const bool sound = OnSoundPages([&] {
      for (auto row = database_.Select(
               "SELECT number, sealed FROM records WHERE number >= ? ORDER BY number", *from);
           row.Next();) {
        const std::int64_t number = row.Integer(0);
        if (careful) {
          if (number >= 1 && number <= head_.last_number) met.push_back(number);
          continue;
        }
        misplaced = number <= last || number > head_.last_number;
        if (misplaced) return;
        last = number;
        from = number + 1;
        take(static_cast<RecordNumber>(number), row.Blob(1));
      }
    });
    if (misplaced) return false;
    if (sound) break;
    // Beyond the pages met so far, not beyond the numbers met.
    if (careful && !met.empty()) from = std::max(*from, met.back() + 1);
    from = PastDamage(*from);
  }
  if (!careful) return true;

  // The pages out of their place are those that the longest ascending run of numbers leaves out.
  // Of a record on two pages, the one where reads and writes find it is taken.
  for (const std::int64_t number : LongestAscending(met)) {
    OnSoundPages([&] {
      auto found = database_.Select("SELECT sealed FROM records WHERE number = ?", number);
      if (found.Next()) take(static_cast<RecordNumber>(number), found.Blob(0));
    });
  }
  return true;
}

std::optional<std::int64_t> DataFile::PastDamage(std::int64_t from) {
  const auto sound_from = [&](std::int64_t place) {
    return OnSoundPages([&] {
      database_
          .Select("SELECT number FROM records WHERE number >= ? ORDER BY number LIMIT 1", place)
          .Next();
    });
  };
  // A damaged page holds a run of numbers, whose end is found by doubling the step, then halving.
  std::int64_t failed = from;
  for (std::int64_t step = 1;; step *= 2) {
    std::int64_t sound = std::min<std::int64_t>(from + step, head_.last_number);
    if (sound <= failed) return std::nullopt;
    if (!sound_from(sound)) {
      failed = sound;
      continue;
    }
    while (sound - failed > 1) {
      const std::int64_t middle = std::midpoint(failed, sound);
      (sound_from(middle) ? sound : failed) = middle;
    }
    return sound;
  }
}

std::vector<RecordNumber> DataFile::Numbers(std::int64_t from, Direction direction, int limit) {
  auto row =
      database_.Select(direction == Direction::Forward
                           ? "SELECT number FROM records WHERE number >= ? ORDER BY number"
                           : "SELECT number FROM records WHERE number <= ? ORDER BY number DESC",
                       from);
  std::vector<RecordNumber> numbers;
  const int step = direction == Direction::Forward ? 1 : -1;
  for (std::int64_t last = from - step; std::ssize(numbers) < limit && row.Next();) {
    const std::int64_t number = row.Integer(0);
    // Numbers that go back come from a page out of its place, which the next search passes.
    if ((number - last) * step <= 0) break;
    numbers.push_back(CheckedNumber(number));
    last = number;
  }
  return numbers;
}

RecordNumber DataFile::Add(RecordBytes record) {
  if (head_.last_number == kHighestNumber) throw Failure(Error::DiskFull);
  const RecordNumber number = ++head_.last_number;
  database_.Run("INSERT INTO records VALUES(?, ?)", number, cipher_.Seal(number, record));
  ++head_.count;
  changed_.push_back(number);
  return number;
}

void DataFile::Rewrite(RecordNumber number, RecordBytes record) {
  database_.Run("UPDATE records SET sealed = ? WHERE number = ?", cipher_.Seal(number, record),
                number);
  changed_.push_back(number);
}

void DataFile::Rewrite(const RecordTable& table, const std::vector<std::uint32_t>& indexes) {
  const std::size_t size = cipher_.SealedSize(record_size_);
  pc::Bytes sealed(std::min(kBatch, indexes.size()) * size);
  const auto place = [&](std::size_t i) { return std::span(sealed).subspan(i * size, size); };
  for (std::size_t first = 0; first < indexes.size(); first += kBatch) {
    const std::span batch =
        std::span(indexes).subspan(first, std::min(kBatch, indexes.size() - first));
    InParallel(batch.size(), [&](std::size_t i) {
      cipher_.Seal(table.numbers[batch[i]], table.Record(batch[i]), place(i));
    });
    for (std::size_t i = 0; i < batch.size(); ++i) {
      const RecordNumber number = table.numbers[batch[i]];
      database_.Run("UPDATE records SET sealed = ? WHERE number = ?", place(i), number);
      changed_.push_back(number);
    }
  }
}

void DataFile::Delete(RecordNumber number) {
  database_.Run("DELETE FROM records WHERE number = ?", number);
  --head_.count;
  changed_.push_back(number);
}

std::optional<std::vector<RecordNumber>> DataFile::ChangedSince(Generation generation) {
  std::vector<RecordNumber> changed;
  if (generation == head_.generation) return changed;
  auto row = database_.Select(
      "SELECT numbers FROM log WHERE step >= (SELECT max(step) FROM log WHERE follows = ?)",
      generation);
  while (row.Next()) {
    for (const RecordNumber number : UnpackNumbers(row.Blob(0))) changed.push_back(number);
  }
  if (changed.empty()) return std::nullopt;
  std::ranges::sort(changed);
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  return changed;
}

void DataFile::EmptyLog() { database_.Run("DELETE FROM log"); }

}  // namespace runtime
