#pragma once

// The process's resident peak (VmHWM), for benchmarks that report memory.
namespace benchsupport {

// In MB since the process started or the last reset; 0 where /proc does not say.
double peakResidentMb();
// Starts a new peak from what is resident now, after the heap has given its free pages back;
// false where the kernel does not allow it.
bool resetPeakResident();

}  // namespace benchsupport
