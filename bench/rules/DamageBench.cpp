// One damage as the AI's defence valuation asks for it, per tile and enemy: a howitzer (range
// term of the falling type) against a tank three tiles away, with three leaders on the
// attacker's side, one of them in reach. Units built by the factory on a 12 x 12 level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BenchLevel.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/LeaderUnitComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

constexpr int kSize = 12;
constexpr int kLevelId = 99961;
constexpr int kTank = 10;
constexpr int kLeaderTank = 17;
constexpr int kHowitzer = 26;

struct Duel {
  HexMap* map = nullptr;
  Unit* attacker = nullptr;
  Unit* defender = nullptr;
};

// Enables the components the damage rules may consult, where the unit has them, and hands the same
// pointer back so it can wrap a factory call. A null unit passes straight through, which leaves
// the null check to the benchmarks.
Unit* armed(Unit* unit) {
  if (unit && unit->getAttackHandlerComp()) unit->getAttackHandlerComp()->enableComponent();
  if (unit && unit->getLeaderUnitComp()) unit->getLeaderUnitComp()->enableComponent();
  return unit;
}

// Builds the duel on the first call and hands the same units to both benchmarks afterwards, so
// set-up runs once per process. If the map cannot be created, attacker and defender stay null for
// the whole run, and each benchmark has to test them before use.
Duel& duelOnce() {
  static Duel duel = [] {
    Duel d;
    battlefield::loadBenchLevel(kLevelId, kSize, kSize,
                                std::vector<std::vector<int>>(kSize, std::vector<int>(kSize, 0)));
    for (const char* sheet : {"gfx/L_Units", "gfx/X_Units", "gfx/Destroyed"}) {
      qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0);
    }
    CCPlayerList* players = battlefield::setUpBenchPlayers();
    Context* context = dunefront::Utility::getApplicationContext();
    d.map = HexMap::createWithTileset("", kLevelId, context);
    if (d.map == nullptr) return d;
    // The static Duel keeps this pointer long after the lambda returns, so it takes a reference of
    // its own.
    d.map->retain();

    UnitFactory* factory = UnitFactory::sharedInstance();
    d.attacker = armed(factory->createPlayerUnitWithUnitTemplate(1, kHowitzer, 0, 5, 5, 0, nullptr));
    d.defender = armed(factory->createPlayerUnitWithUnitTemplate(2, kTank, 1, 8, 5, 0, nullptr));
    Player* side = players->getPlayer(0);
    // The attacker stands on 5,5, so the leader on 6,5 is right beside it while the other two are
    // far off. Ids continue from 3 because the duellists took 1 and 2.
    const int leaderTiles[][2] = {{1, 1}, {6, 5}, {10, 10}};
    int id = 3;
    for (const auto& at : leaderTiles) {
      Unit* leader = armed(factory->createPlayerUnitWithUnitTemplate(id++, kLeaderTank, 0, at[0], at[1], 0, nullptr));
      std::vector<Unit*>& leaders = side->getLeaderUnits();
      // Added only when the side's list does not hold it yet, so a leader is never entered twice
      // and the leaders counter stays true.
      if (leader && std::find(leaders.begin(), leaders.end(), leader) == leaders.end()) side->addUnit(leader);
    }
    return d;
  }();
  return duel;
}

void BM_CalculateDamage(benchmark::State& state) {
  Duel& duel = duelOnce();
  if (!duel.attacker || !duel.defender) {
    state.SkipWithError("units not built");
    return;
  }
  const dunefront::CalcDmgData valuation(false, false, false);
  int damage = 0;
  for (auto _ : state) {
    damage = dunefront::Utility::calculateDamage(duel.attacker, duel.defender, valuation);
    benchmark::DoNotOptimize(damage);
  }
  // The result of the last pass, reported so that a change in the rules shows up beside a change
  // in speed.
  state.counters["damage"] = damage;
  state.counters["leaders"] = static_cast<double>(duel.attacker->getPlayer()->getLeaderUnits().size());
}
BENCHMARK(BM_CalculateDamage)->Unit(benchmark::kNanosecond);

void BM_CalculateDamagePreview(benchmark::State& state) {
  Duel& duel = duelOnce();
  if (!duel.attacker || !duel.defender) {
    state.SkipWithError("units not built");
    return;
  }
  // Shares the three leading flags with the valuation above and differs in the arguments after
  // them, so the two timings can be compared on the same duel.
  const dunefront::CalcDmgData preview(false, false, false, 0, true);
  for (auto _ : state)
    benchmark::DoNotOptimize(dunefront::Utility::calculateDamage(duel.attacker, duel.defender, preview));
}
BENCHMARK(BM_CalculateDamagePreview)->Unit(benchmark::kNanosecond);

}  // namespace
