// Feeding a reader of outside bytes with damaged copies of sound input.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fuzz/round.h"

namespace fuzz {

class Reader : public testing::Test {
 protected:
  using Target = std::function<void(const std::string& input)>;

  /// Gives `target` the seeds and then mutations of them: `short_round` of these, or as many as fit
  /// into FUZZ_SECONDS, or only the file FUZZ_INPUT. An input that finds a new way through the code
  /// becomes a seed itself. The first failure ends the round, and its input stays behind as a file.
  void Fuzz(std::vector<std::string> seeds, int short_round, const Target& target);

  /// The same for a reader that finds its input in the PC's file of that name.
  void FuzzFile(std::string_view name, std::vector<std::string> seeds, int short_round,
                const std::function<void()>& target);

  FuzzPc pc;
  Dice dice;
};

}  // namespace fuzz
