#include "PeakResident.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace benchsupport {

double peakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

bool resetPeakResident() {
  // What was freed before the reset is still resident until the allocator hands it back, and
  // the new peak would start from it: a second run measured after a first would carry the
  // first's freed heap, not memory either of them holds.
  malloc_trim(0);
  // Writing 5 to clear_refs is the kernel's way of resetting the peak.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear);
}

}  // namespace benchsupport
