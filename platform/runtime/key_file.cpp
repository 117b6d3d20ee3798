// The form of a key on the disk: a header, the record numbers, and a checksum of both.
#include "platform/runtime/key_file.h"

#include <fmt/core.h>

#include "platform/runtime/failure.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

// Reads and writes the file that holds one key of a data file. Write joins the header, the record
// numbers and a checksum and replaces the whole file; Read checks all of these before it unpacks
// the numbers. The header goes to and from the disk as raw bytes, so changing its members changes
// the file format.
struct Header {
  std::array<char, 4> signature{'K', 'e', 'y', '1'};
  KeyNumber key{};
  Generation generation = 0;
};
using HeaderBytes = std::array<std::uint8_t, sizeof(Header)>;

void Require(bool sound) {
  if (!sound) throw Failure(Error::KeysMustBeRebuilt);
}

}  // namespace

fs::path KeyFile::PathOf(fs::path data_file, KeyNumber key) {
  // The number in the name counts from 1: key 0 has the extension "k01".
  return data_file.replace_extension(fmt::format("k{:02}", static_cast<int>(key) + 1));
}

KeyFile KeyFile::Read(const fs::path& data_file, KeyNumber key, const MostNumbers& most_numbers) {
  const auto header_of = [key](std::span<const std::uint8_t> bytes) {
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    Require(header.signature == Header{}.signature && header.key == key);
    return header;
  };
  // Limits the read to the header, the most numbers its generation allows, and the checksum.
  const auto largest = [&](std::span<const std::uint8_t> start) {
    return sizeof(Header) + most_numbers(header_of(start).generation) * sizeof(RecordNumber) +
           sizeof(Checksum);
  };
  pc::Bytes bytes;
  const Error error =
      Attempt([&] { bytes = pc::ReadFile(PathOf(data_file, key), sizeof(Header), largest); });
  // This code alone keeps its meaning; any other failure, even a missing file, asks for a rebuild.
  if (error == Error::KeyMismatch) throw Failure(error);
  // The length is checked first, as the subtractions below would wrap on a shorter file.
  Require(error == Error::None && bytes.size() >= sizeof(Header) + sizeof(Checksum));
  const auto content = std::span(bytes).first(bytes.size() - sizeof(Checksum));
  Require((content.size() - sizeof(Header)) % sizeof(RecordNumber) == 0);
  Require(std::ranges::equal(ChecksumOf(content), std::span(bytes).last(sizeof(Checksum))));
  return {header_of(content).generation, UnpackNumbers(content.subspan(sizeof(Header)))};
}

void KeyFile::Write(const fs::path& data_file, KeyNumber key) const {
  pc::Bytes bytes;
  const auto append = [&](RecordBytes part) {
    bytes.insert(bytes.end(), part.begin(), part.end());
  };
  append(std::bit_cast<HeaderBytes>(Header{.key = key, .generation = generation}));
  append(PackNumbers(numbers));
  // Must come last, since it covers the bytes appended so far.
  append(ChecksumOf(bytes));
  pc::ReplaceFile(PathOf(data_file, key), bytes, pc::Link::Replace);
}

}  // namespace runtime
