// Sealing records, so that they cannot be read without the owner string nor changed unnoticed.
#include "platform/runtime/cipher.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

// These are part of the file format.
constexpr int kPasses = 2;
// In bytes, 19 MiB. Another value would derive another key from the same owner string and salt,
// and existing locks would no longer fit.
constexpr std::size_t kMemory = 19 << 20;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

/// A lock's proof is an empty record under the number that no record has.
constexpr RecordNumber kProofNumber = 0;

void StartLibrary() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot be started");
}

const unsigned char* BytesOf(const RecordNumber& number) {
  return reinterpret_cast<const unsigned char*>(&number);
}

}  // namespace

std::uint64_t SecretRandom() {
  StartLibrary();
  std::uint64_t number = 0;
  randombytes_buf(&number, sizeof number);
  return number;
}

Checksum ChecksumOf(std::span<const std::uint8_t> bytes) {
  constexpr std::array<unsigned char, crypto_shorthash_KEYBYTES> kNoKey{};
  Checksum sum;
  crypto_shorthash(sum.data(), bytes.data(), bytes.size(), kNoKey.data());
  return sum;
}

Cipher::Cipher(std::optional<Owner> owner) : owner_(std::move(owner)) { StartLibrary(); }

// A plain fill of memory that is about to go may be optimised away; `sodium_memzero` is not.
Cipher::~Cipher() { sodium_memzero(key_.data(), key_.size()); }

Cipher::Lock Cipher::NewLock() {
  if (!owner_) return {};
  pc::Bytes salt(crypto_pwhash_SALTBYTES);
  randombytes_buf(salt.data(), salt.size());
  // The key must be in place before the proof is sealed with it.
  Derive(owner_->ExistingOrNew(), salt);
  return {salt, Seal(kProofNumber, {})};
}

void Cipher::Unlock(const Lock& lock) {
  // An empty salt marks a lock made without an owner, so both sides must agree on having one. The
  // size also matters to `crypto_pwhash`, which reads a salt of fixed length.
  if (lock.salt.size() != (owner_ ? crypto_pwhash_SALTBYTES : 0)) {
    throw Failure(Error::InvalidDataFile);
  }
  if (!owner_) return;
  if (lock.salt != salt_) Derive(owner_->Existing(), lock.salt);
  if (!Fits(lock)) {
    // Otherwise a further try with this salt would skip deriving and meet the same wrong key
    // again.
    salt_.clear();
    throw Failure(Error::WrongOwner);
  }
}

bool Cipher::Fits(const Lock& lock) const {
  return !owner_ || Unseal(kProofNumber, lock.proof, {});
}

void Cipher::Derive(const std::string& owner, const pc::Bytes& salt) {
  // A salt kept here says that `key_` came from it, so it stays empty until deriving has
  // succeeded.
  salt_.clear();
  if (crypto_pwhash(key_.data(), key_.size(), owner.data(), owner.size(), salt.data(), kPasses,
                    kMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw Failure(Error::OutOfMemory);
  }
  salt_ = salt;
}

pc::Bytes Cipher::Seal(RecordNumber number, RecordBytes record) const {
  pc::Bytes sealed(SealedSize(record.size()));
  Seal(number, record, sealed);
  return sealed;
}

void Cipher::Seal(RecordNumber number, RecordBytes record, std::span<std::uint8_t> sealed) const {
  if (!owner_) {
    std::ranges::copy(record, sealed.begin());
    std::ranges::copy(ChecksumOf(record), sealed.begin() + std::ssize(record));
    return;
  }
  // The nonce is drawn afresh for each sealing, and before encrypting, which reads it from here.
  // The number is authenticated but not stored, so a record moved to another number does not
  // unseal.
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_aead_xchacha20poly1305_ietf_encrypt(&sealed[kNonceSize], nullptr, record.data(),
                                             record.size(), BytesOf(number), sizeof number, nullptr,
                                             sealed.data(), key_.data());
}

// A record of 100 bytes takes 24 + 100 + 16 = 140 with an owner, for nonce, text and tag, and 108
// without.
std::size_t Cipher::SealedSize(std::size_t record_size) const {
  return record_size + (owner_ ? kNonceSize + kTagSize : sizeof(Checksum));
}

bool Cipher::Unseal(RecordNumber number, RecordBytes sealed, std::span<std::uint8_t> record) const {
  if (!owner_) {
    if (sealed.size() != record.size() + sizeof(Checksum)) return false;
    // The copy comes before the check, so what `record` holds counts only when the result is true.
    std::ranges::copy(sealed.first(record.size()), record.begin());
    return std::ranges::equal(sealed.subspan(record.size()), ChecksumOf(record));
  }
  // Decryption takes its lengths from `record`, so the size of `sealed` has to match first.
  if (sealed.size() != kNonceSize + record.size() + kTagSize) return false;
  return crypto_aead_xchacha20poly1305_ietf_decrypt(
             record.data(), nullptr, nullptr, &sealed[kNonceSize], record.size() + kTagSize,
             BytesOf(number), sizeof number, sealed.data(), key_.data()) == 0;
}

}  // namespace runtime
