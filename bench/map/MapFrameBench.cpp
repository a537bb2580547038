// One frame of a full match's map: a 40 x 30 level with 150 units of two armies, both overlays,
// the grid, the border and the baked ground; the scheduler's update, the visit that queues the
// draws and the render that submits them, offscreen. Also the frame right after a turn switch,
// when every fog vertex is recalculated and the whole vertex buffer goes up again, and the match
// frame: the same map with every unit's HUD shown as at the start of player 0's turn, hand-built
// (bench/map/scene has the match frame of the real game scene).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BenchLevel.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/FrameStats.h"
#include "platform/sdl/GLViewSDL.h"
#include "renderer/Renderer.h"
#include "scenes/LoadingSceneGame.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnitsPerSide = 75;
// Until the battlefield's reference level exists, the bench level borrows the id whose ground
// images ship (its weight map is stretched over the larger map; the cost is the same).
constexpr int kLevelId = 90001;
constexpr float kStep = 1.0f / 60;

// Ground units of each army, from the shipped tables.
const int kArmyTemplates[2][5] = {{4, 5, 10, 20, 22}, {34, 40, 42, 46, 47}};

struct MatchMap {
  cocos2d::Node* root = nullptr;
  HexMap* map = nullptr;
  int units = 0;
  std::vector<Unit*> placed;
  bool hudsShown = true;

  bool build() {
    if (rendertest::sharedView() == nullptr) return false;
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight);
    for (const char* sheet : {"gfx/marker", "gfx/tileset", "gfx/mapobjects", "gfx/L_Units", "gfx/X_Units",
                              "gfx/factions", "gfx/barriers"}) {
      qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0);
    }
    if (!dunefront::LevelData::loadMatchData()) return false;
    dunefront::PlayerProfile::sharedInstance()->setShowGrid(true);
    Context* context = dunefront::Utility::getApplicationContext();
    CCPlayerList* players = CCPlayerList::create();
    players->addPlayer(Player::createWithFraction<HumanPlayer>(0, 0, 0, 2, 15, true));
    players->addPlayer(Player::createWithFraction<AiPlayer>(1, 1, 0, 37, 15, true));
    context->set("player.list", players);
    context->set("watching.player", players->getPlayer(0));
    context->set("active.player", players->getPlayer(0));

    root = cocos2d::Node::create();
    root->retain();
    map = HexMap::createWithTileset("", kLevelId, context);
    if (map == nullptr) return false;
    root->addChild(map);
    // Two armies facing each other across the middle, one unit per tile.
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < kUnitsPerSide; ++i) {
        const int x = side == 0 ? i % 15 : kWidth - 1 - i % 15;
        const int y = i / 15 * 6 % kHeight + i % 5;
        const int templateId = kArmyTemplates[side][i % 5];
        if (Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
                side * 1000 + i + 1, templateId, side, x, y, 0, nullptr)) {
          placed.push_back(unit);
          ++units;
        }
      }
    }
    map->recalculateFogOfWar();
    // The ground as the game loading scene bakes it; the map keeps the pieces.
    if (LoadingSceneGame* loading = LoadingSceneGame::create(kLevelId, StartSettings(), false)) {
      loading->doBackgroundTextureLoading(kLevelId);
      for (cocos2d::Sprite* piece : loading->getGroundSprites()) map->addChild(piece, LoadingSceneGame::kGroundZOrder);
    }
    map->setScale(0.5f);
    root->onEnter();
    // The HUDs as a turn of player 0 starts: its units big and bobbing, the enemy's small.
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, players->getPlayer(0)));
    frame();  // the first frame makes the overlays' buffers
    return true;
  }

  // The map frame of the map drawing alone leaves the units' HUDs out.
  void showHuds(bool shown) {
    if (shown == hudsShown) return;
    hudsShown = shown;
    for (Unit* unit : placed) {
      HUDComponent* hud = unit->getHudComp();
      if (!hud) continue;
      if (shown) {
        hud->enableComponent();
        unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
      } else {
        hud->disableComponent();
      }
    }
    if (shown) {
      Player* first =
          dynamic_cast<CCPlayerList*>(dunefront::Utility::getApplicationContext()->get("player.list"))->getPlayer(0);
      GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, first));
    }
  }

  void frame(bool render = true) {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->getScheduler()->update(kStep);
    cocos2d::Renderer* renderer = director->getRenderer();
    root->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
    if (render) {
      renderer->render();
      // Ended as a frame is: the offscreen view's swap finishes it, so the rasterising is timed.
      rendertest::sharedView()->swapBuffers();
    } else {
      renderer->clean();
    }
  }
};

MatchMap& matchMap() {
  static MatchMap* built = [] {
    auto* m = new MatchMap();
    if (!m->build()) m->map = nullptr;
    return m;
  }();
  return *built;
}

void reportDraws(benchmark::State& state, const MatchMap& m, uint64_t draws, int64_t frames) {
  state.counters["draw_calls"] = frames > 0 ? static_cast<double>(draws) / static_cast<double>(frames) : 0;
  state.counters["units"] = m.units;
}

// The shared map, or null with the benchmark marked as skipped.
MatchMap* readyMap(benchmark::State& state) {
  MatchMap& m = matchMap();
  if (m.map != nullptr) return &m;
  state.SkipWithError("no offscreen GL or the bench map could not be built");
  return nullptr;
}

// Runs the timed frames and reports their draw calls.
void timeFrames(benchmark::State& state, MatchMap& m) {
  uint64_t draws = 0;
  for (auto _ : state) {
    const uint64_t before = cocos2d::frame_stats::current().drawCalls;
    m.frame();
    draws += cocos2d::frame_stats::current().drawCalls - before;
  }
  reportDraws(state, m, draws, state.iterations());
}

void BM_MapFrame(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(false);
  timeFrames(state, m);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// The game's own share: update and the visit that queues the commands, without the GL driver.
void BM_MapFrameQueueOnly(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(false);
  for (auto _ : state) m.frame(false);
  state.counters["units"] = m.units;
}
BENCHMARK(BM_MapFrameQueueOnly)->Unit(benchmark::kMicrosecond);

// The match frame: the map frame with a HUD on each of the 150 units.
void BM_HandBuiltMatchFrame(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(true);
  m.frame();
  int huds = 0;
  for (Unit* unit : m.placed) huds += unit->getHudComp() != nullptr ? 1 : 0;
  timeFrames(state, m);
  state.counters["huds"] = huds;
}
BENCHMARK(BM_HandBuiltMatchFrame)->Unit(benchmark::kMicrosecond);

// The same with the whole map in the bench's small window: every HUD is drawn, none culled.
void BM_MatchFrameWholeMap(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(state.range(0) != 0);
  const float scale = m.map->getScale();
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Vec2 far = m.map->getPixelCoordinates(kWidth, kHeight);
  m.map->setScale(std::min(window.width / far.x, window.height / far.y));
  m.frame();
  timeFrames(state, m);
  m.map->setScale(scale);
}
BENCHMARK(BM_MatchFrameWholeMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HandBuiltMatchFrameQueueOnly(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(true);
  for (auto _ : state) m.frame(false);
  state.counters["units"] = m.units;
}
BENCHMARK(BM_HandBuiltMatchFrameQueueOnly)->Unit(benchmark::kMicrosecond);

void BM_MapFrameAfterTurnSwitch(benchmark::State& state) {
  MatchMap* ready = readyMap(state);
  if (ready == nullptr) return;
  MatchMap& m = *ready;
  m.showHuds(false);
  uint64_t draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // What the turn switch leaves: every vertex to recompute, fades skipped.
    for (FogOfWarLayer* layer : {m.map->getSandstormLayer(), m.map->getFogOfWarLayer()}) {
      for (FogVertex* vertex : layer->getVertexList()) vertex->setDirty(true);
      layer->skipFading();
    }
    FogOfWarLayer::fogVisibilityDirty = true;
    state.ResumeTiming();
    const uint64_t before = cocos2d::frame_stats::current().drawCalls;
    m.frame();
    draws += cocos2d::frame_stats::current().drawCalls - before;
  }
  reportDraws(state, m, draws, state.iterations());
}
BENCHMARK(BM_MapFrameAfterTurnSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
