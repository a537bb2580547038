// The transport searches a unit runs after each finished move on its own turn: the cargo side
// looks for transporters it can board, the carrier side for units it can pick up, each a probe
// and then the marking pass over the stored movement range plus one ring. A computer turn makes
// about 60 moves inside its 100 ms, so a search should stay within 0.5 ms.
//
// The level is 40 x 30 with 150 units: a dozen infantry trucks among MG infantry of both sides,
// each truck with friendly infantry within a few tiles.
#include <benchmark/benchmark.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransportable.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "util/CCVectorHexContainer.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnits = 150;
constexpr int kTrucks = 12;
constexpr int kLevelId = 99952;
constexpr int kInfantry = 4;
constexpr int kTruck = 18;
constexpr int kRocks = 3;

struct Battlefield {
  HexMap* map = nullptr;
  std::vector<UnitTransportable*> riders;
  std::vector<UnitTransporter*> trucks;
};

// The range the movement keeps under "movement.range.plus" once a move has ended.
void storeMovementPlus(Unit* unit) {
  const TileSet tiles = PathFinder::findTilesForMovementRangePlusOne(unit, 1, {}, false);
  unit->getContext()->set("movement.range.plus", CCVectorHexContainer::create(HexTileSet(tiles.begin(), tiles.end())));
}

Unit* makeUnit(HexMap* map, Player* owner, int templateId, int x, int y, int id) {
  Unit* unit = battlefield::placeBenchUnit(map, owner, templateId, x, y, id);
  unit->getContext()->setParentContext(owner->getContext());
  unit->setPlayer(owner);
  return unit;
}

Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight, battlefield::scatteredRows(kWidth, kHeight, kRocks));
    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();
    f.map = HexMap::createWithTileset("", kLevelId, context);
    if (f.map == nullptr) return f;
    f.map->retain();
    std::vector<Unit*> all;
    auto place = [&](int templateId, Player* owner, int x, int y) -> Unit* {
      if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return nullptr;
      if (f.map->getTile(x, y)->getFirstUnit() != nullptr) return nullptr;
      Unit* unit = makeUnit(f.map, owner, templateId, x, y, static_cast<int>(all.size()) + 1);
      auto* rider = ObjectComponent::createComponentForObject<UnitTransportable>(unit, 0, "transportable", 0);
      unit->addObjectComponent(rider);
      unit->setTransportableComp(rider);
      if (templateId == kTruck) {
        TransportComponent* hold = TransportComponent::createTransportComponentForUnit(unit, 0, "transport");
        unit->addObjectComponent(hold);
        unit->setTransportComp(hold);
        auto* carrier = ObjectComponent::createComponentForObject<UnitTransporter>(unit, 0, "transporter", 0);
        unit->addObjectComponent(carrier);
        f.trucks.push_back(carrier);
      } else if (owner == players->getPlayer(0)) {
        f.riders.push_back(rider);
      }
      all.push_back(unit);
      return unit;
    };
    // A dozen trucks of player 0, each with two of its infantry beside it and an enemy near.
    for (int i = 0; i < kTrucks; ++i) {
      const int x = 3 + (i % 4) * 10;
      const int y = 4 + (i / 4) * 10;
      place(kTruck, players->getPlayer(0), x, y);
      place(kInfantry, players->getPlayer(0), x - 1, y);
      place(kInfantry, players->getPlayer(0), x + 2, y);
      place(kInfantry, players->getPlayer(1), x, y + 3);
    }
    for (int i = 0; static_cast<int>(all.size()) < kUnits && i < kWidth * kHeight; ++i) {
      place(kInfantry, players->getPlayer(i % 2), (i * 7) % kWidth, (i * 11 + i / kWidth) % kHeight);
    }
    for (Unit* unit : all) {
      unit->fillActionPoints();
      unit->fillFuel();
      unit->setHiddenState(0);
    }
    for (Unit* unit : all) storeMovementPlus(unit);
    return f;
  }();
  return field;
}

void BM_TransporterTargetsOfAMovedUnit(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr || field.riders.empty()) {
    state.SkipWithError("battlefield not built");
    return;
  }
  size_t next = 0;
  int found = 0;
  for (auto _ : state) {
    UnitTransportable* rider = field.riders[next++ % field.riders.size()];
    rider->clearTargets();
    benchmark::DoNotOptimize(rider->calculateTransporterTargets(false, true, true));
    rider->calculateTransporterTargets(false, false, true);
    found += static_cast<int>(rider->getTransporterTargets().size());
  }
  state.counters["riders"] = static_cast<double>(field.riders.size());
  state.counters["units"] = static_cast<double>(Unit::getUnitList().size());
  state.counters["targets_per_search"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TransporterTargetsOfAMovedUnit)->Unit(benchmark::kMicrosecond);

void BM_TransportableTargetsOfAMovedTruck(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr || field.trucks.empty()) {
    state.SkipWithError("battlefield not built");
    return;
  }
  size_t next = 0;
  int found = 0;
  for (auto _ : state) {
    UnitTransporter* truck = field.trucks[next++ % field.trucks.size()];
    truck->clearTargets();
    benchmark::DoNotOptimize(truck->calculateTransportableTargets(false, true, true));
    truck->calculateTransportableTargets(false, false, true);
    found += static_cast<int>(truck->getTransportableTargets().size());
  }
  state.counters["trucks"] = static_cast<double>(field.trucks.size());
  state.counters["targets_per_search"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TransportableTargetsOfAMovedTruck)->Unit(benchmark::kMicrosecond);

}  // namespace
