// Reports an error on purpose: its smoke test must fail, or an erroring benchmark would pass.
#include <benchmark/benchmark.h>

namespace {

void BM_ReportsAnError(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("made to fail");
}
BENCHMARK(BM_ReportsAnError);

}  // namespace
