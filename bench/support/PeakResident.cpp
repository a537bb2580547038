#include "PeakResident.h"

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
  // Writing 5 to clear_refs is the kernel's way of resetting the peak.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear);
}

}  // namespace benchsupport
