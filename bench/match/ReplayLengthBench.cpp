// How long a person watches the replay of the computer's turn in "First Contact": the match is
// played from fixed seeds with every replay watched to its end, and the figure is the replay's
// length on the game's clock (its frames at 60 a second), for the computer's turn of round 1
// and of round 3. The iteration time is that clock time, not the machine's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "MatchRun.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "scenes/GameScene.h"
#include "headless/HeadlessDriver.h"

namespace {

constexpr int kFirstContact = 90001;
constexpr int kHumanSide = 0;
constexpr int kComputerSide = 1;

// The person's side ends each turn at once with the end-turn key; the computer's turn of the
// given round is played and its replay watched. False with the state's error when the match
// ends or stalls before it.
bool watchComputerTurn(benchmark::State& state, int round, e2e::TurnLine& out) {
  e2e::MatchOptions options;
  options.levelId = kFirstContact;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
  options.watchReplays = true;
  // A watched replay runs between two turns at full length.
  options.framesPerTurn = 60 * 120;
  e2e::MatchRun run(options);
  if (!run.start()) {
    state.SkipWithError("First Contact cannot be built");
    return false;
  }
  for (int seen = 0; run.playUntilTurnOf(kHumanSide);) {
    const std::vector<e2e::TurnLine>& lines = run.lines();
    if (!lines.empty() && lines.back().side == kComputerSide && ++seen == round) {
      if (!lines.back().replayed) break;
      out = lines.back();
      return true;
    }
    // Once the UI lets go of the turn start, the end-turn key ends it.
    run.driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
    run.driver()->keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ENTER);
    if (!run.playTurn()) break;
  }
  state.SkipWithError(("no replayed computer turn in round " + std::to_string(round)).c_str());
  return false;
}

void BM_ComputerTurnReplay(benchmark::State& state) {
  const int round = static_cast<int>(state.range(0));
  e2e::TurnLine line;
  for (auto _ : state) {
    if (!watchComputerTurn(state, round, line)) return;
    state.SetIterationTime(line.replayFrames * cocos2d::HeadlessDriver::DEFAULT_DT);
  }
  state.counters["replay_frames"] = line.replayFrames;
  state.counters["replay_seconds"] = line.replayFrames * cocos2d::HeadlessDriver::DEFAULT_DT;
  state.counters["recorded_actions"] = line.recordedActions;
  state.counters["units_moved"] = line.unitsMoved;
  state.counters["attacks"] = line.attacks;
}

BENCHMARK(BM_ComputerTurnReplay)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
