// A whole PC on the scripted host, with folders of its own.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "platform/pc/boot.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temporary_folder.h"

namespace support {

/// There are two ways to use it. Write the script first and then call the code under test with
/// `machine()`; or `Start` a program and take turns with it, so that the test reads like use:
///
///     pc.Start(Greeter);
///     pc.Type("Ada\r");
///     EXPECT_THAT(pc.Text(), HasSubstr("Hello, Ada"));
///
/// After `Start`, each step of the script returns once the program waits for more input or has
/// ended. An error that the program lets escape is thrown from that step. The program has a thread
/// only for the sake of its stack: it and the test never run at the same time.
class TestPc : public ScriptedHost {
 public:
  /// A VGA and a mouse, seed 1, the shipped files of this build, and none of the user's folders.
  TestPc();
  ~TestPc() override;

  /// Built from `environment` at the first call.
  pc::Machine& machine();
  /// Ends any program and drops the machine, keeping the files, as between two runs of a program.
  void Reboot();

  void Start(pc::Program program);
  /// Presses Ctrl-Break if the program still runs. Call it before anything the program uses dies.
  void Stop();
  /// Nothing while the started program runs.
  std::optional<int> exit_code() const { return exit_code_; }

  /// The current directory.
  const TemporaryFolder folder;
  /// HOME, with the XDG folders and so drive C: in it.
  const TemporaryFolder home;
  /// Arguments and variables, the host settings among them.
  pc::Environment environment;

 private:
  void ScriptGrew() override;
  void ScriptEnded() override;
  void AwaitProgram();

  std::unique_ptr<pc::Machine> machine_;
  std::thread thread_;
  struct Turn;
  std::unique_ptr<Turn> turn_;
  std::optional<int> exit_code_;
  std::exception_ptr error_;
};

}  // namespace support
