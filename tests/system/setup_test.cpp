// What the set-up of ./run, ./test and .ci/run says while it installs packages.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/process.h"

namespace support {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// A Debian on which nothing is installed yet, and whose apt-get says much, as the real one does.
class NewDebian : public testing::Test {
 protected:
  NewDebian() {
    Fake("dpkg-query", "exit 0");
    Fake("sudo", R"(exec "$@")");
    Fake("apt-get", R"sh(
      [[ $1 == update ]] && { echo "dlstatus:1:50.0000:Retrieving file 1 of 2"; echo Get:1; exit; }
      echo "dlstatus:1:10.0000:Retrieving file 1 of 9"
      for n in $(seq 100); do
        echo "pmstatus:fake-$n:$n.0000:Unpacking fake-$n (amd64)"
        echo "Unpacking fake-$n (1.0-1) ..."
      done
      [[ -z ${FAIL:-} ]] || { echo "E: dpkg returned an error code (1)" >&2; exit 100; }
    )sh");
  }

  /// What installing the packages of ./run says, and the exit code.
  std::string Install(const std::string& settings = "") const {
    const std::string script = fmt::format(
        "set -euo pipefail; source {}/cmake/setup.sh; install_packages packages.txt", SOURCE_DIR);
    return Output(fmt::format("{} PATH='{}':\"$PATH\" bash -c '{}' </dev/null 2>&1; echo $?",
                              settings, (fakes_ / "bin").string(), script));
  }

 private:
  void Fake(const std::string& command, const std::string& script) const {
    fakes_.Write("bin/" + command, "#!/bin/bash\n" + script + "\n");
    std::filesystem::permissions(fakes_ / "bin" / command, std::filesystem::perms::owner_all);
  }

  const TemporaryFolder fakes_;
};

TEST_F(NewDebian, InstallingNamesThePackagesAndItsStepsAndNoMore) {
  const std::string said = Install();
  EXPECT_THAT(said, testing::MatchesRegex("Installing these Debian packages: cmake [^\n]+\n"
                                          "Updating the package lists...\n"
                                          "Downloading...\n"
                                          "Setting up...\n"
                                          "0\n"));
}

TEST_F(NewDebian, AFailureEndsWithTheLastOfWhatAptGetSaid) {
  const std::string said = Install("FAIL=1");
  EXPECT_THAT(said, AllOf(HasSubstr("Setting up...\nInstalling them failed."),
                          HasSubstr("Unpacking fake-100 "), Not(HasSubstr("Unpacking fake-50 ")),
                          EndsWith("error code (1)\n1\n")));
}

}  // namespace
}  // namespace support
