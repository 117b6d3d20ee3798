// Sealing records, so that they cannot be read without the owner string nor changed unnoticed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/pc/files.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/record.h"

namespace runtime {

/// From the host's source of secrets, whatever seed the program runs with.
std::uint64_t SecretRandom();

/// Finds accidental damage to bytes that are no secret.
using Checksum = std::array<std::uint8_t, 8>;
Checksum ChecksumOf(std::span<const std::uint8_t> bytes);

/// XChaCha20-Poly1305 under a key that Argon2id derives from the owner string. Each record is bound
/// to its number. Without an owner, a record stays readable and only gains a checksum.
class Cipher {
 public:
  /// What a file keeps, so that its key can be derived again and told from a wrong one.
  struct Lock {
    pc::Bytes salt;
    pc::Bytes proof;
  };

  explicit Cipher(std::optional<Owner> owner);
  ~Cipher();

  /// Both make the lock's key the one in use, and throw `Failure`. Deriving is slow on purpose, so
  /// it is not done again for the same salt.
  Lock NewLock();
  void Unlock(const Lock& lock);
  /// Whether the key in use is that lock's.
  bool Fits(const Lock& lock) const;

  pc::Bytes Seal(RecordNumber number, RecordBytes record) const;
  /// Into room of `SealedSize(record.size())` bytes.
  void Seal(RecordNumber number, RecordBytes record, std::span<std::uint8_t> sealed) const;
  std::size_t SealedSize(std::size_t record_size) const;
  /// False if `sealed` is not that record, whole and of that size.
  bool Unseal(RecordNumber number, RecordBytes sealed, std::span<std::uint8_t> record) const;

 private:
  void Derive(const std::string& owner, const pc::Bytes& salt);

  std::optional<Owner> owner_;
  pc::Bytes salt_;
  std::array<std::uint8_t, 32> key_{};
};

}  // namespace runtime
