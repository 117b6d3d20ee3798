/*
 * Runs a program on a thread of its own, in strict alternation with the test. `Start` and each
 * later script step hand over the turn through `AwaitProgram`; the program hands it back when it
 * wants input from an empty script, or when it ends. Since one side waits while the other runs,
 * the script and the results need no lock of their own.
 */
#include "tests/support/test_pc.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace support {

/// Whose turn it is, the program's or the test's.
struct TestPc::Turn {
  void GiveTo(bool program) {
    const std::lock_guard lock(mutex);
    programs = program;
    changed.notify_one();
  }

  void AwaitAs(bool program) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return programs == program; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool programs = false;
  bool ended = false;
};

TestPc::TestPc() {
  environment.directory = folder.path();
  environment.executable = BUILD_DIR "/bin/test";
  environment.variables = {{"HOME", home.path()}, {"PC_SEED", "1"}};
}

TestPc::~TestPc() {
  // The program may still show frames while it is being stopped, and the callback may refer to
  // objects of the test that are already gone.
  on_show = nullptr;
  Stop();
}

pc::Machine& TestPc::machine() {
  if (!machine_) {
    machine_ = std::make_unique<pc::Machine>(*this, environment, pc::Settings::From(environment));
  }
  return *machine_;
}

void TestPc::Reboot() {
  Stop();
  machine_.reset();
  DropScript();
}

void TestPc::Start(pc::Program program) {
  if (turn_ || exit_code_) Reboot();
  exit_code_.reset();
  turn_ = std::make_unique<Turn>();
  thread_ = std::thread([this, &machine = machine(), program = std::move(program)] {
    turn_->AwaitAs(true);
    try {
      exit_code_ = pc::Run(machine, program);
    } catch (...) {
      error_ = std::current_exception();
    }
    turn_->ended = true;
    turn_->GiveTo(false);
  });
  ScriptGrew();
}

void TestPc::Stop() {
  // Given its turn with nothing in the script, the program gets Ctrl-Break.
  while (turn_) AwaitProgram();
}

void TestPc::ScriptGrew() {
  // Without a program the step just stays in the script. A step added on the program's own thread,
  // as from `on_show`, must not wait, for that thread would wait for itself.
  if (!turn_ || std::this_thread::get_id() == thread_.get_id()) return;
  AwaitProgram();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void TestPc::ScriptEnded() {
  if (std::this_thread::get_id() != thread_.get_id()) return;
  turn_->GiveTo(false);
  turn_->AwaitAs(true);
}

void TestPc::AwaitProgram() {
  turn_->GiveTo(true);
  turn_->AwaitAs(false);
  if (!turn_->ended) return;
  // The thread's last act uses the mutex in `turn_`, so it must be joined before `turn_` is
  // destroyed.
  thread_.join();
  turn_.reset();
}

}  // namespace support
