// The longest frame a player sits through while "Open Desert" loads: the game loading scene run
// from the menus' sheets to its play button on the offscreen GL window, one step a frame as the
// game runs it, each frame timed whole (update, draw, swap). The ground bake and the build of
// the match were the expected candidates; the counters say which state the longest frame was in
// and give the longest frame of each step that does more than one sheet's work. A frame's CPU is
// counted too: on a loaded machine its wall time is mostly the wait for a core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

#include "2d/Scene.h"
#include "TempDir.h"
#include "ThreadCpu.h"
#include "TreePaths.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "scenes/LoadingSceneGame.h"
#include "gamedata/LevelSides.h"

namespace {

constexpr int kOpenDesert = 90002;
constexpr int kFrameLimit = 400;

// The engine on the offscreen window as the game sets up its screen, the level file read and
// the menus' sheets in memory, as the splash leaves them.
struct Stage {
  dftest::TempDir writable;
  std::unique_ptr<dftest::UiStage> ui;

  bool open() {
    ::setenv("DF_RES_DIR", dftest::resourceDir().c_str(), 0);
    cocos2d::FileUtils::getInstance()->setWritablePath(writable.path() + "/");
    ui = std::make_unique<dftest::UiStage>(480.0f, 320.0f, true);
    if (!ui->hasGL()) return false;
    return dunefront::LevelData::getLevelCount() > 0 || dunefront::LevelData::loadLevelData();
  }

  // What the way back to the menus leaves: no match, the game's sheets gone, the menus' loaded
  // and the data tables empty, so every run reads what a first match reads.
  void backToTheMenus() {
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    ui->driver().step(3);
    for (const auto& entry : ImagesLoader::getGameImages(0)) LoadingScene::unloadSheet(entry);
    for (const auto& entry : ImagesLoader::getMenuAndGlobalImages(0)) LoadingScene::loadSheet(entry);
    dunefront::TileCategoryData::releaseData();
    dunefront::UnitData::releaseData();
  }
};

struct Run {
  double longestSeconds = 0;
  int longestState = -1;
  std::map<int, double> longestByState;
  double longestCpuSeconds = 0;
  int longestCpuState = -1;
  std::map<int, double> longestCpuByState;
  double totalSeconds = 0;
  int frames = 0;
  bool reachedPlay = false;
};

Run loadOnce(Stage& stage) {
  Run run;
  StartSettings settings;
  settings.mode = dunefront::GAME_MODE_SINGLE_PLAYER;
  settings.faction = dunefront::firstPlayableFaction(kOpenDesert);
  LoadingSceneGame* scene = LoadingSceneGame::create(kOpenDesert, settings, false);
  if (scene == nullptr) return run;
  scene->retain();
  cocos2d::Director::getInstance()->replaceScene(scene);
  using Clock = std::chrono::steady_clock;
  for (; run.frames < kFrameLimit; ++run.frames) {
    const int state = scene->getState();
    if (state == LoadingSceneGame::kStateWaitForPlay || state == LoadingSceneGame::kStateError ||
        state == LoadingSceneGame::kStateWaitForBack) {
      run.reachedPlay = state == LoadingSceneGame::kStateWaitForPlay;
      break;
    }
    const Clock::time_point start = Clock::now();
    const double cpuStart = benchsupport::threadCpuSeconds();
    stage.ui->driver().step(1);
    const double cpu = benchsupport::threadCpuSeconds() - cpuStart;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.totalSeconds += seconds;
    double& cpuOfState = run.longestCpuByState[state];
    if (cpu > cpuOfState) cpuOfState = cpu;
    if (cpu > run.longestCpuSeconds) {
      run.longestCpuSeconds = cpu;
      run.longestCpuState = state;
    }
    double& ofState = run.longestByState[state];
    if (seconds > ofState) ofState = seconds;
    if (seconds > run.longestSeconds) {
      run.longestSeconds = seconds;
      run.longestState = state;
    }
  }
  scene->release();
  return run;
}

void BM_LongestLoadingFrameOpenDesert(benchmark::State& state) {
  static Stage* stage = [] {
    auto* s = new Stage();
    if (!s->open()) s->ui.reset();
    return s;
  }();
  if (!stage->ui) {
    state.SkipWithError("no offscreen GL or no level file");
    return;
  }
  Run worst;
  Run worstCpu;
  double firstLongest = -1;
  double total = 0;
  std::map<int, double> longestByState;
  std::map<int, double> longestCpuByState;
  for (auto _ : state) {
    stage->backToTheMenus();
    const Run run = loadOnce(*stage);
    if (!run.reachedPlay) {
      state.SkipWithError("Open Desert did not reach its play button");
      return;
    }
    state.SetIterationTime(run.longestSeconds);
    if (firstLongest < 0) firstLongest = run.longestSeconds;
    total += run.totalSeconds;
    for (const auto& [loadingState, seconds] : run.longestByState) {
      if (seconds > longestByState[loadingState]) longestByState[loadingState] = seconds;
    }
    for (const auto& [loadingState, cpu] : run.longestCpuByState) {
      if (cpu > longestCpuByState[loadingState]) longestCpuByState[loadingState] = cpu;
    }
    if (run.longestSeconds > worst.longestSeconds) worst = run;
    if (run.longestCpuSeconds > worstCpu.longestCpuSeconds) worstCpu = run;
  }
  // The process's first run also decodes the game's sounds, which later runs find allocated.
  state.counters["first_run_ms"] = 1000.0 * firstLongest;
  state.counters["longest_state"] = worst.longestState;
  state.counters["frames"] = worst.frames;
  state.counters["loading_ms"] = 1000.0 * total / static_cast<double>(state.iterations());
  // The longest frame of the steps that do more than one sheet's work.
  const std::pair<const char*, int> steps[] = {{"sounds_ms", LoadingSceneGame::kStateGameSounds},
                                               {"bake_ms", LoadingSceneGame::kStateBake},
                                               {"tables_ms", LoadingSceneGame::kStateTables},
                                               {"build_ms", LoadingSceneGame::kStateBuild}};
  for (const auto& [name, loadingState] : steps) state.counters[name] = 1000.0 * longestByState[loadingState];
  state.counters["longest_cpu_ms"] = 1000.0 * worstCpu.longestCpuSeconds;
  state.counters["longest_cpu_state"] = worstCpu.longestCpuState;
  state.counters["sounds_cpu_ms"] = 1000.0 * longestCpuByState[LoadingSceneGame::kStateGameSounds];
  state.counters["build_cpu_ms"] = 1000.0 * longestCpuByState[LoadingSceneGame::kStateBuild];
}
BENCHMARK(BM_LongestLoadingFrameOpenDesert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
