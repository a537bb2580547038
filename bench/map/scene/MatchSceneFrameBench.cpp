// One frame of a real match as a player sees it: "Open Desert" (40 x 30, 150 units) built by the
// game scene with its fog, HUD and interaction bar, a unit of the player's selected, drawn into an
// offscreen 480 x 320 window. BM_MatchFrame times the whole frame (update, the visit that queues
// the draws, the render and the swap), BM_MatchFrameQueueOnly the game's own share without the
// GL driver. Both report the draw calls a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gameobjects/player/Player.h"
#include "MatchRun.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/FrameStats.h"
#include "renderer/Renderer.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/InteractionBar.h"

namespace {

constexpr int kOpenDesert = 90002;

struct SceneMatch {
  std::unique_ptr<e2e::MatchRun> run;
  Unit* selected = nullptr;

  bool build() {
    cocos2d::GLViewSDL* view = cocos2d::GLViewSDL::create("match frame", 480, 320, cocos2d::GLViewSDL::Mode::OFFSCREEN);
    if (view == nullptr) return false;
    e2e::MatchOptions options;
    options.levelId = kOpenDesert;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    options.view = view;
    run = std::make_unique<e2e::MatchRun>(options);
    if (!run->start() || !run->playUntilTurnOf(0)) return false;
    run->driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
    run->driver()->step(60);
    // A tap on the unit of the player's nearest the middle of the screen, as a player selects.
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    HexMap* map = HexMap::currentMap;
    Player* me = run->match()->getProfilePlayer();
    float best = 0;
    cocos2d::Vec2 at;
    for (int x = 0; x < map->getMapWidth(); ++x) {
      for (int y = 0; y < map->getMapHeight(); ++y) {
        for (Unit* unit : map->getTile(x, y)->getUnits()) {
          if (unit->getPlayer() != me) continue;
          const cocos2d::Vec2 world =
              map->convertToWorldSpace(map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
          const float d = world.distance(cocos2d::Vec2(win.width / 2, win.height / 2));
          if (selected == nullptr || d < best) {
            selected = unit;
            best = d;
            at = world;
          }
        }
      }
    }
    if (selected == nullptr) return false;
    const cocos2d::Vec2 frame = run->driver()->viewToFrame(cocos2d::Vec2(at.x, win.height - at.y));
    run->driver()->tap(frame.x, frame.y);
    run->driver()->step(60);
    return dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == selected;
  }
};

SceneMatch* sceneMatch(benchmark::State& state) {
  static SceneMatch* built = [] {
    auto* m = new SceneMatch();
    if (!m->build()) m->run.reset();
    return m;
  }();
  if (built->run == nullptr) {
    state.SkipWithError("no offscreen GL, or Open Desert could not be built with a unit selected");
    return nullptr;
  }
  return built;
}

void reportDraws(benchmark::State& state, uint64_t draws) {
  state.counters["draw_calls"] =
      state.iterations() > 0 ? static_cast<double>(draws) / static_cast<double>(state.iterations()) : 0;
}

void BM_MatchFrame(benchmark::State& state) {
  SceneMatch* m = sceneMatch(state);
  if (m == nullptr) return;
  uint64_t draws = 0;
  for (auto _ : state) {
    m->run->driver()->step(1);
    draws += cocos2d::frame_stats::last().drawCalls;
  }
  reportDraws(state, draws);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

// The scheduler's update and the visit that queues the draws; the queue is dropped, not drawn.
void BM_MatchFrameQueueOnly(benchmark::State& state) {
  SceneMatch* m = sceneMatch(state);
  if (m == nullptr) return;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Renderer* renderer = director->getRenderer();
  uint64_t draws = 0;
  for (auto _ : state) {
    director->getScheduler()->update(cocos2d::HeadlessDriver::DEFAULT_DT);
    director->getRunningScene()->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
    state.PauseTiming();
    // What the queue would draw, counted outside the timing by rendering it once.
    const uint64_t before = cocos2d::frame_stats::current().drawCalls;
    renderer->render();
    draws += cocos2d::frame_stats::current().drawCalls - before;
    state.ResumeTiming();
  }
  reportDraws(state, draws);
}
BENCHMARK(BM_MatchFrameQueueOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
