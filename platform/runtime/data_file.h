// A data file: sealed records by number, and a log of which of them changed lately.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/cipher.h"
#include "platform/runtime/database.h"
#include "platform/runtime/record.h"

namespace runtime {

/// Names one state of a data file's records. Each commit draws a new one at random, so that not
/// even a restored backup, changed again, can pass for a state that it never had.
using Generation = std::int64_t;

/// All the records of a file in memory, in the order of their numbers.
struct RecordTable {
  std::span<std::uint8_t> Record(std::size_t index) {
    return std::span(bytes).subspan(index * record_size, record_size);
  }
  RecordBytes Record(std::size_t index) const {
    return std::span(bytes).subspan(index * record_size, record_size);
  }

  std::size_t record_size = 0;
  std::vector<RecordNumber> numbers;
  pc::Bytes bytes;
  std::vector<RecordNumber> damaged;  ///< These are not among `numbers`.
  /// How many more there are, on pages too damaged to tell their numbers.
  std::ptrdiff_t lost = 0;

  bool IsSound() const { return damaged.empty() && lost == 0; }
};

/// The only truth about a keyed file; its keys follow from it.
///
/// Every commit logs the numbers of the records that it touched. With the log, a key that is a few
/// commits behind catches up at little cost, whether the commits were this station's, another's, or
/// those of a program that was killed. So a write need not touch the key files at all.
///
/// Errors are thrown as `Failure`.
class DataFile {
 public:
  /// Makes an empty one, unless the name is taken.
  static void Create(const std::filesystem::path& path, std::size_t record_size, Cipher& cipher);
  /// Holds the old pages during a commit, and after a kill until the next use undoes that commit.
  static std::filesystem::path JournalOf(const std::filesystem::path& path);

  /// Writes nothing. The cipher must outlive it.
  DataFile(const std::filesystem::path& path, Database::Access access, std::size_t record_size,
           Cipher& cipher, Patience patience);

  void SetPatience(Patience patience) { database_.SetPatience(std::move(patience)); }
  std::uint32_t Edition() { return database_.Edition(); }
  /// Rewrites the file without unused room. Numbers and the generation stay.
  void Compact();

  /// The operations below belong inside one of these.
  void Reading(const std::function<void()>& work);
  void Writing(const std::function<void()>& work);

  Generation generation() const { return head_.generation; }
  /// Whether the present `Writing` has met a damaged page. SQLite then refuses its writes.
  bool met_damage() const { return met_damage_; }
  int count() const { return head_.count; }

  /// Nothing if there is no such record, and no bytes if it is damaged or lies where its page may
  /// be.
  std::optional<pc::Bytes> Read(RecordNumber number);
  /// With `keep_pages` when most records are to be rewritten next, so that their pages need not
  /// be read again. A damaged page hides only the records on it.
  RecordTable ReadAll(bool keep_pages = false);
  /// Up to `limit` numbers of records, from that number on.
  std::vector<RecordNumber> Numbers(std::int64_t from, Direction direction, int limit);

  RecordNumber Add(RecordBytes record);
  /// The record must exist.
  void Rewrite(RecordNumber number, RecordBytes record);
  /// The records of the table at these indexes, which must exist.
  void Rewrite(const RecordTable& table, const std::vector<std::uint32_t>& indexes);
  void Delete(RecordNumber number);

  /// The records added, rewritten or deleted since then, ascending; nothing if the log does not
  /// reach back to that generation.
  std::optional<std::vector<RecordNumber>> ChangedSince(Generation generation);
  void EmptyLog();

 private:
  struct Head {
    Generation generation = 0;
    int count = 0;
    RecordNumber last_number = 0;
  };

  void CheckKind();
  Cipher::Lock ReadLock();
  void ReadHead();
  void LogChanges();
  RecordNumber CheckedNumber(std::int64_t number) const;
  /// Gives every record that can be found to `take`, in the order of their numbers. A page that
  /// holds records out of their place, as a misdirected write leaves it, breaks that order: the
  /// quick sweep then stops and tells false, and the careful one passes over such records.
  bool Sweep(const std::function<void(RecordNumber, RecordBytes sealed)>& take, bool careful);
  /// Where a sweep can go on after a damaged page met at `from`; nothing if no record lies beyond.
  std::optional<std::int64_t> PastDamage(std::int64_t from);
  /// Runs `work`, and tells false if it met a page that SQLite finds damaged. Other failures pass.
  template <typename Work>
  bool OnSoundPages(const Work& work);

  Database database_;
  std::size_t record_size_;
  const Cipher& cipher_;
  Head head_;
  std::vector<RecordNumber> changed_;
  bool met_damage_ = false;
};

}  // namespace runtime
