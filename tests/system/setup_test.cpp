// What the set-up of ./run, ./test and .ci/run says while it installs packages and builds.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/process.h"
#include "tests/support/tmux.h"

namespace support {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// Puts a script in `fakes`/bin, to be found there before the real command.
void Fake(const TemporaryFolder& fakes, const std::string& command, const std::string& script) {
  fakes.Write("bin/" + command, "#!/bin/bash\n" + script + "\n");
  std::filesystem::permissions(fakes / "bin" / command, std::filesystem::perms::owner_all);
}

/// A Debian on which nothing is installed yet, and whose apt-get says much, as the real one does.
class NewDebian : public testing::Test {
 protected:
  NewDebian() {
    Fake(fakes_, "dpkg-query", "exit 0");
    Fake(fakes_, "sudo", R"(exec "$@")");
    Fake(fakes_, "apt-get", R"sh(
      [[ $1 == update ]] && { echo "dlstatus:1:50.0000:Retrieving file 1 of 2"; echo Get:1; exit; }
      echo "dlstatus:1:10.0000:Retrieving file 1 of 9"
      for n in $(seq 100); do
        echo "pmstatus:fake-$n:$((n - 1)).5000:Unpacking fake-$n (amd64)"
        echo "Unpacking fake-$n (1.0-1) ..."
      done
      [[ -z ${FAIL:-} ]] || { echo "E: dpkg returned an error code (1)" >&2; exit 100; }
    )sh");
    fakes_.Write(
        "install",
        fmt::format("PATH='{}':\"$PATH\" bash -c 'set -euo pipefail; source {}/cmake/setup.sh; "
                    "install_packages packages.txt'; echo $?",
                    (fakes_ / "bin").string(), SOURCE_DIR));
  }

  /// What installing the packages of ./run says without a terminal, and the exit code.
  std::string Install(const std::string& settings = "") const {
    return Output(settings + " bash " + (fakes_ / "install").string() + " </dev/null 2>&1");
  }

  /// Has the installing run in a terminal.
  void InstallIn(const Tmux& terminal, const std::string& settings = "") const {
    terminal.Type("clear; " + settings + " bash " + (fakes_ / "install").string() + "\r");
  }

 private:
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

TEST_F(NewDebian, ShowsItsProgressAsOneLineInATerminalThatEndsAtTheWhole) {
  const Tmux terminal(80, 40);
  InstallIn(terminal);
  ASSERT_TRUE(terminal.Shows("Setting up: 100%\n0"));
  EXPECT_THAT(terminal.Screen(), AllOf(Not(HasSubstr("Unpacking")), Not(HasSubstr("Get:1"))));

  // A failure does not claim the whole.
  InstallIn(terminal, "FAIL=1");
  ASSERT_TRUE(terminal.Shows("Setting up: 99%\nInstalling them failed."));
}

TEST_F(NewDebian, AFailureEndsWithTheLastOfWhatAptGetSaid) {
  const std::string said = Install("FAIL=1");
  EXPECT_THAT(said, AllOf(HasSubstr("Setting up...\nInstalling them failed."),
                          HasSubstr("Unpacking fake-100 "), Not(HasSubstr("Unpacking fake-50 ")),
                          EndsWith("error code (1)\n1\n")));
}

/// A build of three steps, whose second fails when FAIL is set, as Ninja reports them to CMake.
/// Ninja 1.12 counts a fourth that it never reports as done.
class ABuild : public testing::Test {
 protected:
  ABuild() {
    Fake(fakes_, "flock", R"(shift; exec "$@")");
    Fake(fakes_, "cmake", R"sh(
      echo "[0/2] Re-checking globbed directories..."
      echo "[1/${TOTAL:-3}] Building CXX object a.o"
      echo "[2/${TOTAL:-3}] Building CXX object b.o"
      if [[ -n ${STOP:-} ]]; then kill -INT 0; sleep 5; fi
      if [[ -n ${FAIL:-} ]]; then
        echo "FAILED: b.o"; echo "b.cpp:1:1: error: no b"; echo "ninja: build stopped."; exit 1
      fi
      echo "[3/${TOTAL:-3}] Linking CXX executable c"
    )sh");
    fakes_.Write("build", fmt::format("PATH='{}':\"$PATH\" bash -c 'set -euo pipefail; "
                                      "source {}/cmake/setup.sh; build build all'; echo ended $?",
                                      (fakes_ / "bin").string(), SOURCE_DIR));
  }

  /// What the build says without a terminal.
  std::string Build(const std::string& settings = "") const {
    return Output(settings + " bash " + (fakes_ / "build").string() + " </dev/null 2>&1");
  }

  /// Has the build run in a terminal.
  void BuildIn(const Tmux& terminal, const std::string& settings = "") const {
    terminal.Type("clear; " + settings + " bash " + (fakes_ / "build").string() + "\r");
  }

 private:
  const TemporaryFolder fakes_;
};

TEST_F(ABuild, ShowsItsStepsAsOneLineInATerminal) {
  const Tmux terminal(80, 25);
  for (const char* total : {"3", "4"}) {
    BuildIn(terminal, fmt::format("TOTAL={}", total));
    ASSERT_TRUE(terminal.Shows(fmt::format("Building: {0} of {0} steps\nended 0", total)));
    EXPECT_THAT(terminal.Screen(), AllOf(Not(HasSubstr("CXX")), Not(HasSubstr("globbed"))));
  }

  BuildIn(terminal, "FAIL=1");
  ASSERT_TRUE(
      terminal.Shows("Building: 2 of 3 steps\nFAILED: b.o\nb.cpp:1:1: error: no b\n"
                     "ninja: build stopped.\nended 1"));
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("CXX")));
}

TEST_F(ABuild, StoppedWithCtrlCLeavesNothingBehind) {
  const Tmux terminal(80, 25);
  const TemporaryFolder temporary;
  BuildIn(terminal, "STOP=1 TMPDIR=" + temporary.path().string());
  terminal.Type("echo stopped $((6 * 7))\r");
  ASSERT_TRUE(terminal.Shows("stopped 42"));
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

TEST_F(ABuild, NamesEveryStepWithoutATerminal) {
  EXPECT_EQ(Build(),
            "[1/3] Building CXX object a.o\n[2/3] Building CXX object b.o\n"
            "[3/3] Linking CXX executable c\nended 0\n");
  EXPECT_THAT(Build("FAIL=1"),
              EndsWith("b.cpp:1:1: error: no b\nninja: build stopped.\nended 1\n"));
}

}  // namespace
}  // namespace support
