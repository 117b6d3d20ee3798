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

/// A build of three steps, whose second fails when FAIL is set, as Ninja reports them to CMake.
class ABuild : public testing::Test {
 protected:
  ABuild() {
    Fake(fakes_, "flock", R"(shift; exec "$@")");
    Fake(fakes_, "cmake", R"sh(
      echo "[0/2] Re-checking globbed directories..."
      echo "[1/3] Building CXX object a.o"
      echo "[2/3] Building CXX object b.o"
      if [[ -n ${STOP:-} ]]; then kill -INT 0; sleep 5; fi
      if [[ -n ${FAIL:-} ]]; then
        echo "FAILED: b.o"; echo "b.cpp:1:1: error: no b"; echo "ninja: build stopped."; exit 1
      fi
      echo "[3/3] Linking CXX executable c"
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
  BuildIn(terminal);
  ASSERT_TRUE(terminal.Shows("Building: 3 of 3 steps\nended 0"));
  EXPECT_THAT(terminal.Screen(), AllOf(Not(HasSubstr("CXX")), Not(HasSubstr("globbed"))));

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
