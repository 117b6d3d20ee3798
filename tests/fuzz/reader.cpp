/*
 * Feeds a target with sound inputs first and then with random mutations of them, until a count or
 * a time is reached. Each input is written to a file before the target sees it, so that even a
 * crash leaves it behind. Mutation copies a seed and lets Mutate damage it up to eight times, with
 * pieces of other seeds among the material. Mutants that reach new edges join the seeds, so later
 * ones build on them. FuzzFile uses the same loop but hands the input over as a file.
 */
#include "tests/fuzz/reader.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "tests/fuzz/edges/edges.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// 262144 bytes. Without a bound, inserts could make seeds grow from one generation to the next.
constexpr std::size_t kLongestInput = 1 << 18;

/// The ends of number ranges, in binary and in text, and what divides or escapes.
constexpr std::string_view kAwkward[] = {"\0"sv,
                                         "\xFF",
                                         "\x7F",
                                         "\x80",
                                         "\0\0"sv,
                                         "\xFF\xFF",
                                         "\xFF\x7F",
                                         "\0\x80"sv,
                                         "\1\0"sv,
                                         "0",
                                         "-1",
                                         "2147483647",
                                         "\n",
                                         "\r\n",
                                         "\x1A",
                                         "\x1B[",
                                         " ",
                                         "\0\0\0\0"sv,
                                         "\xFF\xFF\xFF\xFF",
                                         "99999999999999999999",
                                         "{}",
                                         "\xE2\x94",
                                         "\t"};

/// Below `limit`, with every order of magnitude as likely as another.
std::size_t Smallish(std::size_t limit, Dice& dice) {
  // For a limit of 100 the bound is 2, 4, 8, 16, 32, 64 or 100, each equally likely. The limit
  // must be at least 1.
  return dice.Below(std::min(limit, std::size_t{2} << dice.Below(std::bit_width(limit))));
}

void Mutate(std::string& bytes, const std::string& donor, Dice& dice) {
  // A misdirected write: a whole page of the donor in the place of another page.
  constexpr std::size_t kPage = 4096;
  if (dice.OneIn(8) && bytes.size() >= 2 * kPage && donor.size() >= kPage) {
    // Only whole pages are chosen on both sides, so the length and all other pages stay as they
    // were.
    bytes.replace(dice.Below(bytes.size() / kPage) * kPage, kPage,
                  donor.substr(dice.Below(donor.size() / kPage) * kPage, kPage));
    return;
  }
  // Half of the changes go near the start, where the headers are.
  const std::size_t places = bytes.size() + 1;
  // The position may be the very end, where a replacement appends.
  const std::size_t at = dice.OneIn(2) ? dice.Below(places) : Smallish(places, dice);
  const std::size_t length = 1 + Smallish(4096, dice);
  // The added zero byte gives old[0] a value at the very end too, where substr returns nothing.
  const std::string old = bytes.substr(at, 1) + '\0';
  // The pieces are a random byte, the old byte with one bit flipped, the old byte moved by up to
  // 4, an awkward value, a run of the old byte, and a stretch of the donor. With 'A' (0x41),
  // flipping bit 1 gives 'C'.
  const std::string pieces[] = {std::string(1, static_cast<char>(dice.Below(256))),
                                std::string(1, static_cast<char>(old[0] ^ (1 << dice.Below(8)))),
                                std::string(1, static_cast<char>(old[0] + dice.Below(9) - 4)),
                                std::string(dice.Among(kAwkward)),
                                std::string(length, old[0]),
                                donor.substr(dice.Below(donor.size() + 1), length)};
  const std::string& piece = dice.Among(pieces);

  // Most keep the length, since a file with fixed places does not survive a shift.
  switch (dice.Below(12)) {
    case 0: bytes.insert(at, piece); break;
    // One erasure in three cuts off all that follows.
    case 1: bytes.erase(at, dice.OneIn(3) ? bytes.size() : length); break;
    default: bytes.replace(at, piece.size(), piece);
  }
  bytes.resize(std::min(bytes.size(), kLongestInput));
}

std::string Mutation(const std::vector<std::string>& seeds, Dice& dice) {
  std::string bytes = dice.Among(seeds);
  // 1, 2, 4 or 8 changes, each with a donor drawn afresh, which may be the same seed.
  for (int changes = 1 << dice.Below(4); changes > 0; --changes) {
    Mutate(bytes, dice.Among(seeds), dice);
  }
  return bytes;
}

void Write(const fs::path& path, const std::string& bytes) {
  // Cutting the old file short instead would make some file systems wait for the disk.
  fs::remove(path);
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before a target opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void Reader::Fuzz(std::vector<std::string> seeds, int short_round, const Target& target) {
  // Replays a single input, with no mutation and no file kept.
  if (const char* const file = std::getenv("FUZZ_INPUT")) {
    const pc::Bytes bytes = pc::ReadFile(file, support::kAnySize);
    return target({bytes.begin(), bytes.end()});
  }
  // The process number keeps rounds that run side by side from overwriting each other's input.
  const fs::path kept = fs::temp_directory_path() / fmt::format("triptych-input-{}", getpid());
  fmt::print(stderr, "After a failure, the input is in {}\n", kept.string());

  using Clock = std::chrono::steady_clock;
  const std::optional<long> seconds = Setting("FUZZ_SECONDS");
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds.value_or(0));
  // Fixed before the loop, because `seeds` grows while it runs.
  const long sound = std::ssize(seeds);
  const Watchdog watchdog;
  long count = 0;
  // Six seeds and a short round of 3000 make 3006 inputs. With a time given only the clock counts,
  // and it may run out before the seeds do.
  for (; seconds ? Clock::now() < end : count < sound + short_round; ++count) {
    const std::string input = count < sound ? seeds[count] : Mutation(seeds, dice);
    const int edges = EdgesSeen();
    Write(kept, input);
    watchdog.NextStep();
    target(input);
    // Leaving here skips the removal below, which is how the failing input stays behind.
    if (HasFailure()) return;
    // The first inputs also reach new edges but are seeds already, so only mutants are added.
    if (count >= sound && EdgesSeen() > edges) seeds.push_back(input);
  }
  fs::remove(kept);
  fmt::print("Done: {} inputs in {} s of processor time, {} seeds, {} edges\n", count,
             std::clock() / CLOCKS_PER_SEC, seeds.size(), EdgesSeen());
}

void Reader::FuzzFile(std::string_view name, std::vector<std::string> seeds, int short_round,
                      const std::function<void()>& target) {
  const fs::path path = pc.machine().files.PathOf(name);
  // The name may lead into a subfolder that is not there yet.
  fs::create_directories(path.parent_path());
  Fuzz(std::move(seeds), short_round, [&](const std::string& input) {
    Write(path, input);
    target();
  });
}

}  // namespace fuzz
