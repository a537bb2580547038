// The target searches a selection and every supplier move run: a supply truck's search of the
// units it can serve around the tiles it can reach, and an infantry's search of what it can
// capture, on a 40 x 30 level with 150 factory-built units of both sides.
#include <benchmark/benchmark.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnits = 150;
constexpr int kLevelId = 99952;
// Shipped templates.
constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kTruck = 20;
constexpr int kEnemyInfantry = 34;
constexpr int kEnemyTank = 40;
constexpr int kEnemyHq = 62;
constexpr int kCrates = 64;
constexpr int kRocks = 3;

// Raw pointers into the one shared level. truck and captor stay null when the map could not be
// created, and each benchmark checks its unit before timing.
struct Battlefield {
  HexMap* map = nullptr;
  Unit* truck = nullptr;
  Unit* captor = nullptr;
};

Unit* make(int templateId, int player, int x, int y) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId, player, x,
                                                                         y, 0, nullptr);
}

// Builds the level on the first call and hands the same one to both benchmarks after that, so the
// building stays outside the timed loops and what one benchmark leaves behind is there for the
// next.
Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    std::vector<std::vector<int>> rows(kHeight, std::vector<int>(kWidth, 0));
    for (int y = 0; y < kHeight; ++y) {
      // Rocks stand in every ninth column, shifted by three per row: row 0 starts at x = 0, row 1
      // at 3, row 2 at 6 and row 3 at 0 again.
      for (int x = (y * 3) % 9; x < kWidth; x += 9) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = kRocks;
    }
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight, rows);
    for (const char* sheet : {"gfx/L_Units", "gfx/X_Units", "gfx/barriers", "gfx/explosions"}) {
      qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0);
    }
    battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();
    f.map = HexMap::createWithTileset("", kLevelId, context);
    if (f.map == nullptr) return f;
    // The static field points at the map until the program ends, so it takes a reference of its
    // own.
    f.map->retain();
    // The two searching units in the middle, among damaged friends, enemies and buildings.
    f.truck = make(kTruck, 0, 20, 15);
    f.captor = make(kInfantry, 0, 21, 16);
    make(kCrates, -1, 23, 17);
    make(kEnemyHq, 1, 18, 14);
    const int kinds[] = {kInfantry, kTank, kEnemyInfantry, kEnemyTank, kCrates, kEnemyHq};
    // Starts past the four units made by hand above. A step that lands on rock or an occupied
    // tile, or whose unit fails, is not counted.
    int placed = 4;
    for (int i = 0; placed < kUnits; ++i) {
      // Without i / kWidth the pair would repeat after 120 steps, too few tiles for the loop to
      // reach 150 units. With it, i = 0 gives (3, 0) but i = 120 gives (3, 3).
      const int x = (i * 7 + 3) % kWidth;
      const int y = (i * 11 + i / kWidth) % kHeight;
      if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == kRocks || f.map->getTile(x, y)->hasUnits()) continue;
      const int kind = kinds[i % 6];
      const int owner =
          kind == kCrates ? -1 : (kind == kEnemyInfantry || kind == kEnemyTank || kind == kEnemyHq ? 1 : 0);
      Unit* unit = make(kind, owner, x, y);
      if (unit == nullptr) continue;
      // Owner 0 with an even i happens just at i % 6 == 0, so the infantry placed here is halved
      // while the tanks, at i % 6 == 1, are left as made.
      if (owner == 0 && i % 2 == 0) unit->setCurrentHealth(unit->getMaxHealth() / 2, false);
      ++placed;
    }
    return f;
  }();
  return field;
}

void BM_SupplyTargetSearch(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  // The cast yields null for a missing component and for one of another type, so the check below
  // covers both.
  UnitSupplier* supplier =
      field.truck ? dynamic_cast<UnitSupplier*>(field.truck->getObjectComponent("supplier0")) : nullptr;
  if (supplier == nullptr) {
    state.SkipWithError("no supply truck");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(supplier->calculateSupplyTargets(false, false));
  // Must be read before the clear below, which drops the targets from the shared field.
  state.counters["targets"] = static_cast<double>(supplier->getTargets().size());
  supplier->clearSupplyTargets(false);
}
BENCHMARK(BM_SupplyTargetSearch)->Unit(benchmark::kMicrosecond);

void BM_CaptureTargetSearch(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  UnitCaptor* captor =
      field.captor ? dynamic_cast<UnitCaptor*>(field.captor->getObjectComponent("capture_captor")) : nullptr;
  if (captor == nullptr) {
    state.SkipWithError("no captor");
    return;
  }
  for (auto _ : state) {
    // Drops the previous iteration's result before searching again; the time this takes is part of
    // the figure.
    captor->clearCaptureTargets();
    benchmark::DoNotOptimize(captor->calculateCaptureTargets(false, false));
  }
  state.counters["targets"] = static_cast<double>(captor->getCaptureTargets().size());
  captor->clearCaptureTargets();
}
BENCHMARK(BM_CaptureTargetSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
