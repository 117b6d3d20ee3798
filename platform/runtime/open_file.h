// A keyed file while it is open: the data file, its keys, and the work that involves both.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "platform/runtime/data_file.h"
#include "platform/runtime/key_order.h"
#include "platform/runtime/sequence.h"

namespace runtime {

/// The keys live in memory and follow the data file's log. The key files only spare the next
/// station the sorting, so failing to write them loses nothing and is no error. They are written
/// when the keys are built and when the file is closed, and only then is the log emptied.
///
/// Errors are thrown as `Failure`.
class OpenFile {
 public:
  /// `LoadKeys` or `BuildKeys` comes next. With `Read`, no file is ever written.
  OpenFile(const std::filesystem::path& path, Database::Access access, std::size_t record_size,
           const std::vector<KeyParts>& keys, Cipher& cipher, Patience patience);

  void LoadKeys();
  /// Tells how many records could not be read.
  std::ptrdiff_t BuildKeys();
  /// Never waits for another station, which will do this in its turn. The names of the key files
  /// that it could not write.
  std::vector<std::string> SaveKeysBeforeClosing();

  pc::Bytes Read(RecordNumber number);
  void RequirePresent(RecordNumber number) { Read(number); }
  /// The first record that has `pattern`'s value of the key.
  Sequence::Entry Find(KeyNumber key, RecordBytes pattern);
  std::string ValueOf(KeyNumber key, RecordBytes record) const;

  void Put(RecordNumber number, RecordBytes record);
  void Delete(RecordNumber number);
  /// Writes the records that `revise` changes, in one commit. Damaged records are passed over, and
  /// the answer is how many there were.
  std::ptrdiff_t ReviseAll(const std::function<void(std::span<std::uint8_t>)>& revise);
  /// Not if a record cannot be read: how many could not.
  std::ptrdiff_t Pack();

  DataFile& data() { return data_; }
  Sequence& sequence() { return sequence_; }

 private:
  pc::Bytes Existing(RecordNumber number);
  /// Every key that can be saved is, whatever became of the others: the names of those that could
  /// not be.
  std::vector<std::string> SaveKeys();

  Database::Access access_;
  DataFile data_;
  std::vector<KeyOrder> keys_;
  Sequence sequence_{data_, keys_};
};

}  // namespace runtime
