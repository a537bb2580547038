// The fog recomputation at a turn switch on a 40 x 30 map with 150 units: every tile's counts
// reset, every unit re-reveals a radius-3 sight through the tile calls its sight component makes,
// then the overlay colours are recomputed once. It runs inside one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnits = 150;
constexpr int kSight = 3;
constexpr int kLevelId = 99950;

// What a unit's sight does on TASK_FOG_OF_WAR_CHANGED with param1 0: withdraw the old sight
// without touching the (already reset) counts, then reveal the current one.
class SightStandIn : public ITaskHandler {
 public:
  SightStandIn(Unit* unit, HexMap* map) : unit_(unit), map_(map) {}

  void handleTask(const TaskData&) override {
    for (HexTile* tile : seen_) tile->setIsSeenByUnit(unit_, false);
    seen_ = map_->getTilesInRadius(unit_->getCurrentTile(), kSight, true);
    Player* owner = unit_->getPlayer();
    for (HexTile* tile : seen_) {
      tile->setIsSeenByUnit(unit_, true);
      tile->setHasFogOfWar(owner, false, true);
      tile->setDiscoveredBy(owner, true);
    }
  }
  int getPriority() override { return 0; }

 private:
  Unit* unit_;
  HexMap* map_;
  std::vector<HexTile*> seen_;
};

struct Battlefield {
  HexMap* map = nullptr;
  std::vector<std::unique_ptr<SightStandIn>> sights;
};

Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight);
    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();

    f.map = HexMap::createWithTileset("", kLevelId, context);
    f.map->retain();
    for (int i = 0; i < kUnits; ++i) {
      const int x = (i * 7) % kWidth;
      const int y = (i * 11 + i / kWidth) % kHeight;
      Unit* unit = battlefield::placeBenchUnit(f.map, players->getPlayer(i % 2), 1, x, y, i + 1);
      f.sights.push_back(std::make_unique<SightStandIn>(unit, f.map));
      unit->addTaskHandler(TASK_FOG_OF_WAR_CHANGED, f.sights.back().get());
    }
    return f;
  }();
  return field;
}

void BM_RecalculateFogOfWar(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  for (auto _ : state) {
    field.map->recalculateFogOfWar();
    field.map->getFogOfWarLayer()->recalculateFogStates();
    benchmark::DoNotOptimize(field.map->getFogOfWarLayer()->getVertices().data());
  }
  state.counters["fog_vertices"] = static_cast<double>(field.map->getFogOfWarLayer()->getVertices().size());
}
BENCHMARK(BM_RecalculateFogOfWar)->Unit(benchmark::kMicrosecond);

// The same with the sandstorm layer's pass as well, as both layers recalculate in that frame.
void BM_RecalculateFogOfWarBothLayers(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  for (auto _ : state) {
    field.map->recalculateFogOfWar();
    field.map->getSandstormLayer()->recalculateFogStates();
    field.map->getFogOfWarLayer()->recalculateFogStates();
  }
}
BENCHMARK(BM_RecalculateFogOfWarBothLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
