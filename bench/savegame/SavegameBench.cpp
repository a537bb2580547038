// A savegame of "Open Desert" (40 x 30, 75 units a side) after six computer turns: the match
// written to its bytes and atomically to disk, and those bytes read back into a built match up to
// the announcement of its start. Counters give the file's size and each section's share of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "TempDir.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "headless/HeadlessDriver.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "scenes/GameScene.h"

namespace {

constexpr int kOpenDesert = 90002;
constexpr int kTurns = 6;

using Clock = std::chrono::steady_clock;

// Labels matched to the section ends purely by position. They must stay in the order the sections
// are written, and there must be at least as many labels as ends.
const char* const kSections[] = {"header",     "settings", "summary", "players",   "turns",    "units",    "orders",
                                 "script",     "recorder", "inactive", "decoys",   "smoke",    "storms",   "xp",
                                 "blocked",    "disabled", "discovery", "seed",    "switches"};

// One savegame. The ends are running offsets into the bytes, one per section, not section lengths.
struct Saved {
  std::string bytes;
  std::vector<int> ends;
};

e2e::MatchOptions openDesert() {
  e2e::MatchOptions options;
  options.levelId = kOpenDesert;
  // One more than the turns played, 7 against 6, so the limit is not used up by the turns the
  // benchmark plays.
  options.turnLimit = kTurns + 1;
  return options;
}

// The slash is added because the writable path serves as a prefix for file names.
void pointWritableAt(const std::string& dir) { cocos2d::FileUtils::getInstance()->setWritablePath(dir + "/"); }

// Turns the running ends into shares of the file. With ends 100 and 250 in a file of 1000 bytes,
// the first section gets 10 percent and the second 250 - 100 = 150 bytes, 15 percent. The number
// in each counter's name keeps the order of writing visible, as in %1_header.
void reportSections(benchmark::State& state, const Saved& saved) {
  state.counters["bytes"] = static_cast<double>(saved.bytes.size());
  int from = 0;
  for (size_t i = 0; i < saved.ends.size(); ++i) {
    const int to = saved.ends[i];
    state.counters[std::string("%") + std::to_string(i + 1) + "_" + kSections[i]] =
        100.0 * (to - from) / static_cast<double>(saved.bytes.size());
    from = to;
  }
}

// Filled by the write benchmark, read by the read benchmark.
Saved& lastSave() {
  // A function-local static outlives both benchmarks. The write benchmark is registered first, so
  // it normally runs first; if it was filtered out or failed early, the bytes are empty and the
  // read benchmark skips itself.
  static Saved saved;
  return saved;
}

void BM_SavegameWrite(benchmark::State& state) {
  dftest::TempDir dir;
  pointWritableAt(dir.path());
  e2e::MatchRun run(openDesert());
  if (!run.start()) {
    state.SkipWithError("Open Desert cannot be built");
    return;
  }
  // All the work is in the condition: the loop ends after six turns, or sooner if a turn reports
  // that it could not be played.
  for (int turn = 0; turn < kTurns && run.playTurn(); ++turn) {
  }
  GameScene* scene = run.match();
  const std::string path = GameScene::getSavegamePath(kOpenDesert, 0);
  for (auto _ : state) {
    DataOutputStream* out = DataOutputStream::createInMemory();
    Saved saved;
    // Each pass starts from a fresh Saved, so the writer gets an empty list of ends. The file is
    // written only if the serialisation succeeded, and every pass writes to the same path.
    if (!scene->writeSaveGameData(out, 7, &saved.ends) || !cocos2d::AtomicFile::write(path, out->getBytes())) {
      state.SkipWithError("the match could not be written");
      return;
    }
    // Copied out before the pool is cleared below, so the saved bytes do not depend on the
    // stream's lifetime.
    saved.bytes = out->getBytes();
    lastSave() = saved;
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  reportSections(state, lastSave());
}
BENCHMARK(BM_SavegameWrite)->Unit(benchmark::kMillisecond);

// Hears the start of the resumed match, before every other receiver.
class StartClock : public IGameEventReceiver {
 public:
  // Registered for exactly the object's lifetime; the destructor has to unregister it, or the
  // dispatcher would keep a pointer to a dead clock after each pass. The time is meaningful only
  // once the event has been heard.
  StartClock() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_GAME_STARTED, INT_MIN / 2); }
  ~StartClock() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message&) override { at = Clock::now(); }
  Clock::time_point at;
};

void BM_SavegameRead(benchmark::State& state) {
  if (lastSave().bytes.empty()) {
    state.SkipWithError("no savegame was written");
    return;
  }
  // The engine and the level, with no match: the resume finds no file.
  dftest::TempDir empty;
  pointWritableAt(empty.path());
  e2e::MatchOptions options = openDesert();
  options.resume = true;
  e2e::MatchRun engine(options);
  // Failure is the expected result here: the directory is empty, so the resume has nothing to
  // load, and the run is kept only for its driver. Success would mean that a match is already
  // running.
  if (engine.start()) {
    state.SkipWithError("a savegame was found where none is");
    return;
  }
  dftest::TempDir dir;
  // A second directory now receives the saved bytes, so the loads below find the file that the
  // engine's own start had to miss.
  pointWritableAt(dir.path());
  cocos2d::AtomicFile::write(GameScene::getSavegamePath(kOpenDesert, 0), lastSave().bytes);
  GameScene::BuildOptions sides;
  sides.sides = {GameScene::Side::Computer, GameScene::Side::Computer};
  cocos2d::Director* director = cocos2d::Director::getInstance();
  for (auto _ : state) {
    // Created before the time is taken, so its registration is not measured and it is listening
    // when the load announces the start.
    StartClock clock;
    const Clock::time_point begin = Clock::now();
    GameScene* scene = GameScene::createWithSavegame(kOpenDesert, 0, false, sides);
    if (scene == nullptr) {
      state.SkipWithError("the savegame was refused");
      return;
    }
    // Only the span from the call to the start event counts. Swapping the scene in and out and
    // freeing it, all below, stay out of the manual time.
    state.SetIterationTime(std::chrono::duration<double>(clock.at - begin).count());
    scene->retain();
    // A replaced scene takes effect on the next step, hence a step after each replacement. The
    // empty scene pushes the loaded match out, and the release at the end gives up the reference
    // taken above, so matches do not pile up across passes.
    director->replaceScene(scene);
    engine.driver()->step();
    director->replaceScene(cocos2d::Scene::create());
    engine.driver()->step();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    scene->release();
  }
  reportSections(state, lastSave());
}
BENCHMARK(BM_SavegameRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
