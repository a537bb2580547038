// The main of every benchmark program: a benchmark that reports an error fails the program, so
// the smoke run cannot pass on a figure that was never measured; and a program run by hand that
// cannot find its trees says which variable to set instead of timing nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TreePaths.h"

namespace {

class ErrorCountingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) errors_.push_back(run.benchmark_name() + ": " + run.error_message);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (dftest::sourceDir().empty() || dftest::resourceDir().empty()) {
    std::fprintf(stderr, "%s\n",
                 (dftest::sourceDir().empty() ? dftest::sourceTreeMissing() : dftest::resourceTreeMissing()).c_str());
    return 1;
  }
  ErrorCountingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const std::string& error : reporter.errors()) std::fprintf(stderr, "benchmark error: %s\n", error.c_str());
  return reporter.errors().empty() ? 0 : 1;
}
