/*
 * Reads the thread's CPU clock and folds seconds and nanoseconds into one double.
 */
#include "ThreadCpu.h"

#include <ctime>

namespace benchsupport {

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace benchsupport
