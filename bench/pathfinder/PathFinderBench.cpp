// The searches a turn runs most: a path across a 40 x 30 map of mixed terrain with 60 units,
// the movement ranges of a ground unit and an aircraft, the widened range of a move-then-act
// command, and the near-target path of an attack approach (up to 7 searches).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LevelTestSupport.h"
#include "TestPlayer.h"
#include "TreePaths.h"
#include "base/AutoreleasePool.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

// The level data, the unit spread and the path's end points derive from this size; only the tank's
// and the fighter's tiles are fixed numbers.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnits = 60;
constexpr int kLevelId = 99951;
// Shipped templates: GOD_1, infantry, a 5-AP tank, an 8-AP fighter.
constexpr int kBlocker = 1;
constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kFighter = 27;

// Filled once by battlefieldOnce() and shared by the benchmarks. When the map can't be built, the
// map and unit pointers all stay null, so each benchmark checks map before it touches a unit.
struct Battlefield {
  HexMap* map = nullptr;
  Unit* infantry = nullptr;
  Unit* tank = nullptr;
  Unit* fighter = nullptr;
  Unit* target = nullptr;
};

// Mostly sand and road, with dunes, oasis and town scattered, and a little rock and water; the
// pattern is fixed so every run measures the same map.
int terrainAt(int x, int y) {
  // Unsigned arithmetic wraps on overflow, which keeps the hash defined for large products. The
  // low three bits are dropped and the rest reduced to 0..99, so the thresholds below read as
  // percentages: 45 of the 100 values give 0, the next 15 give 1. Tile (4, 0) hashes to 295424372,
  // which shifts to 36928046, so r is 46 and the result is 1.
  const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  const unsigned r = (h >> 3) % 100;
  if (r < 45) return 0;
  if (r < 60) return 1;
  if (r < 72) return 2;
  if (r < 80) return 4;
  if (r < 90) return 6;
  if (r < 96) return 3;
  return 5;
}

// Enters the unit in three places: the map's layer, the tile's units and the unit list under id.
// The template is set before health is filled from getMaxHealth(). Nothing here checks that the
// tile is free or the id unused; that is up to the caller.
Unit* placeUnit(HexMap* map, int templateId, Player* owner, int x, int y, int id, int layer) {
  Unit* unit = Unit::create();
  unit->setTemplateID(templateId);
  unit->setPlayer(owner);
  unit->setCurrentHealth(unit->getMaxHealth(), true);
  unit->fillActionPoints();
  unit->fillFuel();
  unit->setLayer(layer);
  unit->setMapPosition(x, y);
  map->addOnTile(x, y, unit, layer);
  map->getTile(x, y)->addUnit(unit);
  Unit::addUnitToUnitList(unit, id);
  return unit;
}

// The lambda runs on the first call only, before that benchmark's timed loop, and later calls
// reuse the field. The searches must leave map and units as they found them, or a result would
// depend on which benchmarks ran before.
Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    const std::string root = dftest::resourceDir();
    cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/", root + "/shared/"});
    qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Game", 0);
    battlefield::loadShippedTables();
    std::vector<std::vector<int>> rows(kHeight, std::vector<int>(kWidth));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) rows[y][x] = terrainAt(x, y);
    }
    // The corners the path runs between are open.
    rows[0][0] = rows[0][1] = rows[kHeight - 1][kWidth - 1] = rows[kHeight - 1][kWidth - 2] = 0;
    nlohmann::json level = {
        {"id", kLevelId},     {"name", "Bench"},
        {"mapWidth", kWidth}, {"mapHeight", kHeight},
        {"tiles", rows},      {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
    const nlohmann::json source = {
        {"campaigns", nlohmann::json::array({{{"id", 999}, {"nameKey", "T_BENCH"}, {"levels", {level}}}})}};
    dunefront::LevelData::loadDataBytes("level", battlefield::compileAgainstShipped(source.dump()));

    CCPlayerList* players = CCPlayerList::create();
    for (int i = 0; i < 2; ++i) players->addPlayer(battlefield::TestPlayer::create(i, i));
    Context* context = dunefront::Utility::getApplicationContext();
    context->set("player.list", players);
    context->set("watching.player", players->getPlayer(0));
    context->set("active.player", players->getPlayer(0));

    f.map = HexMap::createWithTileset("", kLevelId, context);
    if (f.map == nullptr) return f;
    // The field outlives the autorelease pool, which BM_PathToTargetUnitRadius1 clears on each
    // pass, so the map needs a reference of its own.
    f.map->retain();
    // Player 0 sees the whole map, so the other units block as they do in a lit battle.
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) f.map->getTile(x, y)->setHasFogOfWar(players->getPlayer(0), false, false);
    }
    int id = 1;
    for (int i = 0; i < kUnits - 4; ++i) {
      // x stays within 2..37 and y within 2..27, clear of the corners. Step 1 gives (9, 13) and
      // step 40 gives (30, 27). x repeats after 36 steps, by when y has moved on, so no two steps
      // share a tile.
      const int x = 2 + (i * 7) % (kWidth - 4);
      const int y = 2 + (i * 11 + i / kWidth) % (kHeight - 4);
      // Tiles with a negative cost for the blocker stay empty, so 56 blockers is the upper limit.
      // The id advances only when a unit is placed, which leaves no gaps.
      if (f.map->getTile(x, y)->hasUnits() || f.map->getTile(x, y)->getCost(kBlocker) < 0) continue;
      placeUnit(f.map, kBlocker, players->getPlayer(i % 2), x, y, id++, HexMap::LAYER_GROUND_UNITS);
    }
    // These four are placed without that check; the blocker pattern doesn't reach their tiles.
    f.infantry = placeUnit(f.map, kInfantry, players->getPlayer(0), 0, 0, id++, HexMap::LAYER_GROUND_UNITS);
    f.tank = placeUnit(f.map, kTank, players->getPlayer(0), 20, 15, id++, HexMap::LAYER_GROUND_UNITS);
    f.fighter = placeUnit(f.map, kFighter, players->getPlayer(0), 10, 20, id++, HexMap::LAYER_FLYING_AIRCRAFT);
    f.target =
        placeUnit(f.map, kBlocker, players->getPlayer(1), kWidth - 1, kHeight - 1, id++, HexMap::LAYER_GROUND_UNITS);
    return f;
  }();
  return field;
}

void BM_FindPathCornerToCorner(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  if (f.map == nullptr) return state.SkipWithError("map not built");
  std::vector<int> path;
  int length = 0;
  int result = 0;
  int cost = 0;
  for (auto _ : state) {
    // The goal is the tile next to the target's corner, as the corner itself is occupied. The
    // counters below describe the last search.
    PathFinder::findPath(f.infantry, 0, 0, kWidth - 2, kHeight - 1, true, 0, true, false, path, length, result, cost,
                         nullptr, false, false, true);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["found"] = result == PathFinder::RESULT_FOUND ? 1 : 0;
  state.counters["steps"] = length / 2;
}
BENCHMARK(BM_FindPathCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_MovementRangeGround5AP(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  if (f.map == nullptr) return state.SkipWithError("map not built");
  size_t tiles = 0;
  for (auto _ : state) tiles = PathFinder::findTilesForMovementRange(f.tank, false).size();
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_MovementRangeGround5AP)->Unit(benchmark::kMicrosecond);

void BM_MovementRangeAircraft8AP(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  if (f.map == nullptr) return state.SkipWithError("map not built");
  size_t tiles = 0;
  for (auto _ : state) tiles = PathFinder::findTilesForMovementRange(f.fighter, false).size();
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_MovementRangeAircraft8AP)->Unit(benchmark::kMicrosecond);

void BM_MovementRangePlusOneRadius1(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  if (f.map == nullptr) return state.SkipWithError("map not built");
  size_t tiles = 0;
  for (auto _ : state) tiles = PathFinder::findTilesForMovementRangePlusOne(f.tank, 1, {}, false).size();
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_MovementRangePlusOneRadius1)->Unit(benchmark::kMicrosecond);

void BM_PathToTargetUnitRadius1(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  if (f.map == nullptr) return state.SkipWithError("map not built");
  int size = 0;
  for (auto _ : state) {
    Path* path = Path::createPathToTargetUnit(f.infantry, f.target);
    // The size is read before the pool is cleared, since clearing can destroy the path. No frame
    // runs inside the loop to empty the pool, so without the clear the paths would pile up; the
    // release is part of the measured time.
    size = path->getPathSize();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.counters["steps"] = size;
}
BENCHMARK(BM_PathToTargetUnitRadius1)->Unit(benchmark::kMicrosecond);

}  // namespace
