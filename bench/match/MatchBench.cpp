// What a player waits for in a match of two computer sides, in instant mode: one computer turn
// on "Open Desert" (40 x 30, 75 units a side attacking the opponent's headquarters), and a whole
// match on "First Contact" to the turn limit, with the time per turn and per replay and the
// peak resident memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "MatchRun.h"
#include "headless/HeadlessDriver.h"
#include "scripts/ScriptManager.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kOpenDesert = 90002;

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// CPU time of the frames from the computation's start to its end, director work included.
void BM_ComputerTurn(benchmark::State& state) {
  for (auto _ : state) {
    e2e::MatchOptions options;
    options.levelId = kOpenDesert;
    options.turnLimit = 1;
    e2e::MatchRun run(options);
    if (!run.start()) {
      state.SkipWithError("Open Desert cannot be built");
      return;
    }
    while (run.computerTurns() == 0 && !run.stalled() && run.playTurn()) {
    }
    if (run.computerTurns() == 0) {
      state.SkipWithError("no computer turn finished");
      return;
    }
    state.SetIterationTime(run.computerTurnSeconds() / run.computerTurns());
  }
}
BENCHMARK(BM_ComputerTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The computer's first turn under the level's mission: side 0 played by the run, side 1 by the
// mission's orders, with the turn's triggers and its orders-start handler.
void BM_ComputerTurnWithMission(benchmark::State& state) {
  for (auto _ : state) {
    e2e::MatchOptions options;
    options.levelId = kOpenDesert;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.mission = true;
    options.scriptOrderSides = {1};
    options.turnLimit = 2;
    e2e::MatchRun run(options);
    if (!run.start()) {
      state.SkipWithError("Open Desert cannot be built");
      return;
    }
    while (run.lines().size() < 2 && !run.stalled() && run.playTurn()) {
    }
    if (run.lines().size() < 2 || run.lines()[1].computeSeconds <= 0) {
      state.SkipWithError("the mission's computer turn did not finish");
      return;
    }
    state.SetIterationTime(run.lines()[1].computeSeconds);
  }
}
BENCHMARK(BM_ComputerTurnWithMission)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// CPU time of one frame of Open Desert with a person on side 0, during the mission's opening
// (its coroutines parked on the camera glide and the subtitle, its triggers listening), against
// the same frames with no mission host (argument 0).
void BM_MissionFrame(benchmark::State& state) {
  constexpr int kWarmUp = 5;
  constexpr int kFrames = 120;
  const bool mission = state.range(0) != 0;
  for (auto _ : state) {
    e2e::MatchOptions options;
    options.levelId = kOpenDesert;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    options.mission = mission;
    options.scriptOrderSides = {1};
    e2e::MatchRun run(options);
    if (!run.start() || (ScriptManager::sharedInstance() != nullptr) != mission) {
      state.SkipWithError("Open Desert cannot be built as asked");
      return;
    }
    for (int i = 0; i < kWarmUp; ++i) run.driver()->step();
    const double begin = processSeconds();
    for (int i = 0; i < kFrames; ++i) run.driver()->step();
    state.SetIterationTime((processSeconds() - begin) / kFrames);
  }
}
BENCHMARK(BM_MissionFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// Wall time per turn (the switch and the replay included) and per replay alone.
void BM_WholeMatch(benchmark::State& state) {
  double turns = 0;
  double replays = 0;
  double replaySeconds = 0;
  double seconds = 0;
  for (auto _ : state) {
    e2e::MatchOptions options;
    options.levelId = kFirstContact;
    e2e::MatchRun run(options);
    if (!run.start()) {
      state.SkipWithError("First Contact cannot be built");
      return;
    }
    const auto begin = std::chrono::steady_clock::now();
    run.playToEnd();
    const auto end = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(end - begin).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    turns += static_cast<double>(run.lines().size());
    replays += run.replays();
    replaySeconds += run.replaySeconds();
  }
  state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
  state.counters["ms_per_turn"] = turns > 0 ? 1000.0 * seconds / turns : 0.0;
  state.counters["ms_per_replay"] = replays > 0 ? 1000.0 * replaySeconds / replays : 0.0;
  state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_WholeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
