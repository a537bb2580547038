// The sight and fire lines as a match runs them: one sight update of a sight-5 ground unit (on
// every tile it enters), one fire range of a range-5 direct-fire weapon (on every selection and
// attack check), and the full fog recount of a turn switch with 150 units on a 40 x 30 level.
// The level has a rock every few tiles, so lines end early as they do on real maps.
#include <benchmark/benchmark.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BenchLevel.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kUnits = 150;
constexpr int kLevelId = 99951;
constexpr int kTank = 10;
constexpr int kRocks = 3;

struct Battlefield {
  HexMap* map = nullptr;
  std::vector<Unit*> units;
  std::vector<CalculateSightRange*> sights;
};

Unit* makeTank(HexMap* map, Player* owner, int x, int y, int id) {
  Unit* unit = battlefield::placeBenchUnit(map, owner, kTank, x, y, id);
  unit->getContext()->setParentContext(owner->getContext());

  auto* handler = ObjectComponent::createComponentForObject<AttackHandlerComponent>(unit, 0, "attack_handler", 0);
  unit->addObjectComponent(handler);
  auto* weapon = ObjectComponent::createComponentForObject<AttackComponent>(unit, 0, "attack", 0);
  unit->addObjectComponent(weapon);
  handler->addAttackComp(weapon);
  handler->enableComponent();
  weapon->enableComponent();
  auto* fire = ObjectComponent::createComponentForObject<CalculateFireRange>(unit, 0, nullptr, 0);
  unit->addObjectComponent(fire);
  fire->enableComponent();
  return unit;
}

Battlefield& battlefieldOnce() {
  static Battlefield field = [] {
    Battlefield f;
    battlefield::loadBenchLevel(kLevelId, kWidth, kHeight, battlefield::scatteredRows(kWidth, kHeight, kRocks));
    // A sight-5 tank whose gun reaches 5 tiles in straight lines.
    dunefront::sUnitData[kTank].sightRange = 5;
    dunefront::sUnitData[kTank].combatData[0].firingRange = 5;
    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();

    f.map = HexMap::createWithTileset("", kLevelId, context);
    if (f.map == nullptr) return f;
    f.map->retain();
    for (int i = 0; i < kUnits; ++i) {
      const int x = (i * 7) % kWidth;
      const int y = (i * 11 + i / kWidth) % kHeight;
      Unit* unit = makeTank(f.map, players->getPlayer(i % 2), x, y, i + 1);
      auto* sight = ObjectComponent::createComponentForObject<CalculateSightRange>(unit, -1, nullptr, 0);
      unit->addObjectComponent(sight);
      sight->enableComponent();
      unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, 0, 0));
      f.units.push_back(unit);
      f.sights.push_back(sight);
    }
    return f;
  }();
  return field;
}

void BM_SightUpdate(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  CalculateSightRange* sight = field.sights.front();
  for (auto _ : state) {
    sight->updateFogOfWar(false, false);
    benchmark::DoNotOptimize(sight->getSightTiles());
  }
  state.counters["tiles_seen"] = static_cast<double>(sight->getSightTiles()->count());
}
BENCHMARK(BM_SightUpdate)->Unit(benchmark::kMicrosecond);

void BM_FireRange(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  Unit* unit = field.units.front();
  for (auto _ : state) {
    unit->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
    benchmark::DoNotOptimize(unit->getContext()->get(CalculateFireRange::kFireRangeKey));
  }
}
BENCHMARK(BM_FireRange)->Unit(benchmark::kMicrosecond);

void BM_RecalculateFogOfWar(benchmark::State& state) {
  Battlefield& field = battlefieldOnce();
  if (field.map == nullptr) {
    state.SkipWithError("map not built");
    return;
  }
  for (auto _ : state) field.map->recalculateFogOfWar();
  state.counters["units"] = static_cast<double>(field.units.size());
}
BENCHMARK(BM_RecalculateFogOfWar)->Unit(benchmark::kMicrosecond);

}  // namespace
