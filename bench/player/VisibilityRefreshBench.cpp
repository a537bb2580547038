// A player's refresh of its visible tiles and enemies, which runs for every tile an own unit
// enters: 75 own units against 75 enemies on a 40 x 30 map, each unit with its real sight set.
#include <benchmark/benchmark.h>

#include "BackgroundMap/HexMap.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnitsPerSide = 75;
constexpr int kLevelId = 99951;
// Infantry and tanks (sight 3) and spotters (sight 5): a mixed force.
constexpr int kTemplates[] = {4, 10, 7};

struct Battlefield {
  HexMap* map = nullptr;
  Player* side = nullptr;
};

Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight);

    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();
    for (int i = 0; i < 2; ++i) players->getPlayer(i)->getContext()->setParentContext(context);

    f.map = HexMap::createWithTileset("", kLevelId, context);
    f.map->retain();
    for (int i = 0; i < 2 * kUnitsPerSide; ++i) {
      // The two sides mingle, so every refresh finds enemies to offer.
      const int x = (i * 7) % kWidth;
      const int y = (i * 11 + i / kWidth) % kHeight;
      Player* owner = players->getPlayer(i % 2);
      Unit* unit = battlefield::placeBenchUnit(f.map, owner, kTemplates[i % 3], x, y, i + 1);
      unit->getContext()->setParentContext(owner->getContext());
      owner->addUnit(unit);
      unit->addObjectComponent(ObjectComponent::createComponentForObject<CalculateSightRange>(unit, 0, "sight", 0));
      unit->scheduleTask(TaskData(TASK_ENTERED_TILE, 0, 0));
    }
    f.side = players->getPlayer(0);
    return f;
  }();
  return field;
}

void BM_UpdateVisibleTilesAndEnemyUnits(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  for (auto _ : state) {
    field.side->updateVisibleTilesAndEnemyUnits();
    benchmark::DoNotOptimize(field.side->getVisibleEnemyUnits().data());
  }
  state.counters["visible_tiles"] = static_cast<double>(field.side->getVisibleTiles().size());
  state.counters["visible_enemies"] = static_cast<double>(field.side->getVisibleEnemyUnits().size());
}
BENCHMARK(BM_UpdateVisibleTilesAndEnemyUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
