#include <benchmark/benchmark.h>

#include "lua/LuaEngine.h"

namespace {

// One frame of a busy mission: 200 coroutines parked, 20 of them due every frame (each waits 0
// again after its resume), the rest waiting far longer.
void BM_SchedulerPass(benchmark::State& state) {
  cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getInstance();
  engine->resetState();
  engine->executeString(
      "function parked(due)\n"
      "  while true do coroutine.yield(due == 1 and 0 or 1e9) end\n"
      "end");
  for (int i = 0; i < 200; ++i) {
    engine->addIntegerParameter(i < 20 ? 1 : 0);
    engine->executeFunction("parked");
  }
  if (engine->getWaitingThreads().size() != 200) state.SkipWithError("coroutines did not park");
  for (auto _ : state) engine->update(1.0f / 60.0f);
  engine->closeState();
}
BENCHMARK(BM_SchedulerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
