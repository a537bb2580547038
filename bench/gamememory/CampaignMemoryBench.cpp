// The peak resident memory of two campaign missions played one after the other, each measured
// from its own start: a mission that leaves memory behind makes the second's peak grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "MatchRun.h"
#include "PeakResident.h"
#include "gamedata/GameMode.h"

namespace {

using benchsupport::peakResidentMb;
using benchsupport::resetPeakResident;

// Two campaign missions, each played by two computer sides for a bounded number of turns; the
// peak of each, and the second's over the first's (a growth from mission to mission shows here).
void BM_CampaignMissionsPeakMemory(benchmark::State& state) {
  double first = 0;
  double second = 0;
  double overall = 0;
  for (auto _ : state) {
    for (int level : {90001, 90002}) {
      if (!resetPeakResident()) {
        state.SkipWithError("the peak memory cannot be reset here");
        return;
      }
      e2e::MatchOptions options;
      options.levelId = level;
      options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
      options.turnLimit = static_cast<int>(state.range(0));
      {
        e2e::MatchRun run(options);
        if (!run.start()) {
          state.SkipWithError("a mission did not start");
          return;
        }
        run.playToEnd();
      }
      const double peak = peakResidentMb();
      (level == 90001 ? first : second) = peak;
      overall = std::max(overall, peak);
    }
  }
  state.counters["firstMissionPeakMB"] = first;
  state.counters["secondMissionPeakMB"] = second;
  state.counters["peakMB"] = overall;
  state.counters["secondOverFirst"] = first > 0 ? second / first : 0;
}

}  // namespace

BENCHMARK(BM_CampaignMissionsPeakMemory)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
