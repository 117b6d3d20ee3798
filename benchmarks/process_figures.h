// What a running process has used.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace benchmarks {

// Asks Linux about a process by its id: peak resident memory from /proc, where 20480 kB gives 20,
// and processor time from the process's own clock. Either gives 0 if the process cannot be found.
inline double PeakMegabytes(pid_t process = getpid()) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// Of all its threads together.
inline std::chrono::nanoseconds ProcessorTime(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &time);
  return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

}  // namespace benchmarks
