// Keyed files: records of one size, read by number or in the order of a key.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/record.h"

namespace runtime {

struct FileDeclaration {
  std::string name;
  std::vector<KeyParts> keys;
  /// With an owner the records are enciphered. Without one the file may be among the shipped files,
  /// where it is only read.
  std::optional<Owner> owner;
};

/// A data file with its key files, a record buffer, a current record and a sequential position.
///
/// Every operation stands alone: it sees all that other stations have written, holds the file only
/// while it runs, and is on the disk, whole, when it reports success. Record numbers survive a pack
/// and are never used again, so one that was kept finds its own record or none.
///
/// This class does not know the record's fields, so that templates can drive any file.
/// `RecordFile` adds the buffer.
class KeyedFile {
 public:
  virtual ~KeyedFile();

  /// After `FileNotFound`, `Create` opens the file; after `KeysMustBeRebuilt` or `KeyMismatch`,
  /// `Build` does. The cipher's key is derived only the first time.
  [[nodiscard]] Error Open();
  /// Makes an empty file unless there is one by now, and leaves it open.
  [[nodiscard]] Error Create();
  /// Makes the keys anew from the records, and leaves the file open.
  [[nodiscard]] Error Build();
  /// Rewrites the data file without the room of deleted records, and rebuilds the keys. Not if a
  /// record cannot be read: then `DamagedRecord`, with `Unreadable` saying how many.
  [[nodiscard]] Error Pack();
  /// Cannot fail: key files that could not be written are brought up to date later. Those are
  /// named.
  std::vector<std::string> Close();
  bool IsOpen() const;

  /// How long a file that another station holds is waited for. `meanwhile` is called all through
  /// such a wait, and may end it by throwing.
  void SetWait(std::chrono::milliseconds limit, std::function<void()> meanwhile = {});

  /// At both ends of the order of record numbers, or of a key: `Next` reads the first record and
  /// `Previous` the last.
  void Set();
  void Set(KeyNumber key);
  /// In the order of record numbers, where either read gives that record if it exists.
  void SetAt(RecordNumber number);
  /// At the buffer's value of the key: `Next` reads the first record that is not below it, and
  /// `Previous` the last that is not above it. A `number`, which need not exist, decides among
  /// equal values.
  void SetAt(KeyNumber key);
  void SetAt(KeyNumber key, RecordNumber number);

  /// Reads the neighbour of the record last read in sequence into the buffer and makes it current.
  /// `EndOfFile`, at either end, changes nothing.
  [[nodiscard]] Error Next();
  [[nodiscard]] Error Previous();
  /// Moves the position as that many reads would, backward if negative, but at most just past an
  /// end. So after `Next`, `Skip(-1)` has the same record read again.
  void Skip(int count);
  /// Whether `Next`, or `Previous`, has nothing left to read.
  bool AtEnd();
  bool AtBeginning();

  /// Reads a record by its number, or the first with the buffer's value of a key, and makes it
  /// current. The position stays. After a failure, as with number 0, no record is current.
  [[nodiscard]] Error Get(RecordNumber number);
  [[nodiscard]] Error Get(KeyNumber key);
  /// Leaves no record current.
  void Forget() { current_ = 0; }
  /// The number of the current record.
  RecordNumber Pointer() const { return current_; }
  /// The number of the record that the last read found damaged, or 0.
  RecordNumber damaged() const { return damaged_; }
  /// How many records there are; 0 if that cannot be read.
  int Records();
  /// How many records the last pass over all of them, or the last `Build` or `Pack`, found damaged.
  std::ptrdiff_t Unreadable() const { return unreadable_; }

  /// Stores the buffer as a new record, which becomes current.
  [[nodiscard]] Error Add();
  /// Rewrites the current record from the buffer, or deletes it. `RecordNotFound` if it is gone.
  [[nodiscard]] Error Put();
  [[nodiscard]] Error Delete();

  /// Blanks and zeros, or the values that sort before or after all others.
  enum class Fill { Empty, Lowest, Highest };
  void Clear() { ClearTo(Fill::Empty); }
  virtual void ClearTo(Fill fill) = 0;
  /// The buffer as bytes, to be put back later.
  virtual pc::Bytes SaveBuffer() const = 0;
  virtual void RestoreBuffer(pc::Bytes bytes) = 0;

  const std::string& name() const;
  /// Every file that this one needs or may write, existing or not, the kept owner string included.
  std::vector<std::filesystem::path> OwnPaths() const;

 protected:
  /// May change the bytes of a record.
  using Reviser = std::function<void(std::span<std::uint8_t>)>;

  KeyedFile(const pc::Files& files, FileDeclaration declaration, std::size_t record_size);

  Error StreamBytes(const Reviser& revise);
  Error AddAllBytes(RecordBytes records);

 private:
  struct State;

  void SetAmong(KeyNumber key, RecordNumber forward_from, RecordNumber backward_from);
  Error Step(Direction direction);
  bool IsExhausted(Direction direction);
  void MakeCurrent(RecordNumber number, pc::Bytes record);

  std::unique_ptr<State> state_;
  RecordNumber current_ = 0;
  RecordNumber damaged_ = 0;
  std::ptrdiff_t unreadable_ = 0;
};

/// A keyed file whose buffer is a `Record`: a struct with a `kSize` and a `Transfer` (see
/// `RecordCodec`). The buffer is the caller's and must outlive the file.
template <typename Record>
class RecordFile : public KeyedFile {
 public:
  RecordFile(const pc::Files& files, FileDeclaration declaration, Record& buffer)
      : KeyedFile(files, std::move(declaration), Record::kSize), buffer_(buffer) {}

  /// A deferred-write pass in the order of record numbers: `revise` takes a record and gives what
  /// is to be written for it, or nothing. No other station writes meanwhile. After an error or an
  /// exception nothing is written at all. The buffer and the current record stay.
  ///
  /// Damaged records are passed over, so that they cost only themselves: the others are written
  /// all the same, and the answer is then `DamagedRecord`, with `Unreadable` saying how many.
  template <typename Revise>
  [[nodiscard]] Error Stream(Revise revise) {
    return StreamBytes([&](std::span<std::uint8_t> bytes) {
      if (const std::optional<Record> revised = revise(Decoded(bytes))) Encode(*revised, bytes);
    });
  }

  /// Adds all of the records, or none.
  [[nodiscard]] Error AddAll(const std::vector<Record>& records) {
    pc::Bytes bytes(records.size() * Record::kSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
      Encode(records[i], std::span(bytes).subspan(i * Record::kSize));
    }
    return AddAllBytes(bytes);
  }

  void ClearTo(Fill fill) override {
    buffer_ = {};
    if (fill == Fill::Empty) return;
    pc::Bytes unused(Record::kSize);
    buffer_ = Transferred({}, fill == Fill::Lowest ? Mode::Lowest : Mode::Highest, unused);
  }
  pc::Bytes SaveBuffer() const override {
    pc::Bytes bytes(Record::kSize);
    Encode(buffer_, bytes);
    return bytes;
  }
  void RestoreBuffer(pc::Bytes bytes) override { buffer_ = Decoded(bytes); }

 private:
  using Mode = RecordCodec::Mode;

  static Record Transferred(Record record, Mode mode, std::span<std::uint8_t> bytes) {
    RecordCodec codec(mode, bytes);
    record.Transfer(codec);
    return record;
  }
  static Record Decoded(std::span<std::uint8_t> bytes) {
    return Transferred({}, Mode::Read, bytes);
  }
  static void Encode(const Record& record, std::span<std::uint8_t> bytes) {
    Transferred(record, Mode::Write, bytes);
  }

  Record& buffer_;
};

}  // namespace runtime
