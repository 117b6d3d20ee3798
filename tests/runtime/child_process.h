// Running part of a test in a process of its own, which may be restricted or killed.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace runtime {

inline pid_t StartChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  [&]() noexcept { body(); }();
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? 1 : 0);
}

/// Waits for its end, and tells whether all its expectations were met.
inline bool Passed(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

inline bool PassesInChild(const std::function<void()>& body) { return Passed(StartChild(body)); }

/// From now on this process finds the disk full beyond that many bytes of any file.
inline void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace runtime
