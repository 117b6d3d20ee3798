// A real program, and its twin on the scripted host that says what the real one must show.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/desktop.h"
#include "tests/support/test_pc.h"
#include "tests/support/tmux.h"

namespace support {

/// One key, as the PC, X and tmux know it.
struct NamedKey {
  host::Keystroke stroke;
  const char* x;
  const char* tmux;
};

/// Each step goes to both programs, and fails the test unless their screens come to agree. What is
/// then found on the twin's screen is on the real one too.
class Twins {
 public:
  virtual ~Twins() = default;

  void Type(const std::string& text);
  void Press(const NamedKey& key);
  /// Clicks on the first place where a text screen shows the text.
  void ClickText(const std::string& text);
  /// For the last key, after which there is no screen to compare.
  virtual void ExpectCleanExitAfter(const std::string& text) = 0;
  virtual const TemporaryFolder& real_folder() const = 0;

  TestPc twin;

 protected:
  Twins();
  void Compare();

 private:
  virtual void RealType(const std::string& text) = 0;
  virtual void RealPress(const NamedKey& key) = 0;
  virtual void RealClick(pc::Position cell) = 0;
  virtual testing::AssertionResult Agree() = 0;
};

class WindowTwins : public Twins {
 public:
  /// `command` is the program's name and arguments, and `program` the twin.
  void Start(const std::string& command, const pc::Program& program);
  void Click(host::Point pixel);
  void ExpectCleanExitAfter(const std::string& text) override;
  const TemporaryFolder& real_folder() const override { return desktop.folder; }

  testing::AssertionResult Agree() override;

  Desktop desktop;

 private:
  void RealType(const std::string& text) override { desktop.Type(text); }
  void RealPress(const NamedKey& key) override { desktop.Keys(key.x); }
  void RealClick(pc::Position cell) override;
};

class TerminalTwins : public Twins {
 public:
  void Start(const pc::Program& reminder);
  void ExpectCleanExitAfter(const std::string& text) override;
  const TemporaryFolder& real_folder() const override { return terminal_.folder; }

 private:
  void RealType(const std::string& text) override { terminal_.Type(text); }
  void RealPress(const NamedKey& key) override { terminal_.Keys(key.tmux); }
  void RealClick(pc::Position cell) override { terminal_.Click(cell.row, cell.column); }
  testing::AssertionResult Agree() override;

  const Tmux terminal_{host::kTextColumns, host::kTextRows};
};

}  // namespace support
