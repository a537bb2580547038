#pragma once

// The CPU time the calling thread has used, for benchmarks that time one step of a frame or of
// another thread's work where the machine's load makes wall time say little.
namespace benchsupport {

double threadCpuSeconds();

}  // namespace benchsupport
