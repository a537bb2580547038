// The position search of one computer squad: six members guarding a unit on a 40 x 30 map of
// mixed terrain with 60 units, every member with a movement range of 61 tiles, and the AI grid
// listing for every tile the enemies that can fire on it (the defend rating sums their damage).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LevelTestSupport.h"
#include "TestPlayer.h"
#include "TreePaths.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/AiUtility.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "platform/FileUtils.h"
#include "qzutil/SpriteSheetParser.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Counts the units of both sides: one HQ, six squad members and up to 53 enemies.
constexpr int kUnits = 60;
constexpr int kSquadSize = 6;
constexpr int kSquadId = 7;
// Used both in the level data and when the map is created, so the map finds the level that was
// just loaded.
constexpr int kLevelId = 99952;
// On a hex grid radius 4 covers 1 + 6 * (1 + 2 + 3 + 4) = 61 tiles. The squad stands far enough
// from the map edge for none to be cut off.
constexpr int kMoveRange = 4;
// Shipped templates: infantry, tank, mortar and the faction X HQ.
constexpr int kInfantryX = 34;
constexpr int kTankX = 40;
constexpr int kTank = 10;
constexpr int kMortar = 25;
constexpr int kHqX = 62;

// Plain pointers without a destructor: the one instance is static, and the map and the order are
// retained for the rest of the process. The leader is also the first entry of members.
struct Battlefield {
  HexMap* map = nullptr;
  Unit* leader = nullptr;
  MoveOrder* order = nullptr;
  HexTile* target = nullptr;
  std::vector<Unit*> members;
};

// Mostly sand and road, with dunes, oasis, town, rock and a trench or two; fixed, so every run
// measures the same map.
int terrainAt(int x, int y) {
  // Unsigned arithmetic wraps around in a defined way, so the hash is the same on every run. For x
  // = 4, y = 0 it is 295424372; shifted right by 3 that is 36928046, so r is 46 and the tile gets
  // terrain 1.
  const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  const unsigned r = (h >> 3) % 100;
  // The limits are cumulative, so the shares are the differences: 45 percent terrain 0, then 15,
  // 12, 8, 10 and 7, with the last 3 percent going to terrain 8. The tests must stay in rising
  // order.
  if (r < 45) return 0;
  if (r < 60) return 1;
  if (r < 72) return 2;
  if (r < 80) return 4;
  if (r < 90) return 6;
  if (r < 97) return 3;
  return 8;
}

Unit* spawn(int id, int templateId, int playerIndex, int x, int y, int squadId) {
  Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(id, templateId, playerIndex, x, y,
                                                                               squadId, nullptr);
  // The factory's result may be null and is passed on as such, so callers check it before use.
  if (unit && unit->getAttackHandlerComp()) unit->getAttackHandlerComp()->enableComponent();
  return unit;
}

void setMovementRange(HexMap* map, Unit* unit) {
  cocos2d::__Array* range = cocos2d::__Array::create();
  // Starts from the unit's current tile, so the unit must already stand on the map. The range
  // comes from a radius query, not from a path search.
  for (HexTile* tile : map->getTilesInRadius(unit->getCurrentTile(), kMoveRange, true)) range->addObject(tile);
  unit->getContext()->set("movement.range", range);
}

Battlefield& battlefieldOnce() {
  // The lambda runs once, on the first call. The benchmark library may enter the benchmark
  // function several times while it settles on an iteration count, and this keeps the costly
  // set-up from being repeated.
  static Battlefield field = [] {
    Battlefield f;
    const std::string root = dftest::resourceDir();
    // Has to come before the sprite sheets, whose names are relative to these paths.
    cocos2d::FileUtils::getInstance()->setSearchPaths({root + "/", root + "/shared/"});
    for (const char* sheet :
         {"gfx/hud_Game", "gfx/marker", "gfx/L_Units", "gfx/X_Units", "gfx/barriers", "gfx/Destroyed"}) {
      qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0);
    }
    battlefield::loadShippedTables();
    // Indexed by row first: 30 rows of 40 tiles, so y comes before x.
    std::vector<std::vector<int>> rows(kHeight, std::vector<int>(kWidth));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) rows[y][x] = terrainAt(x, y);
    }
    nlohmann::json level = {
        {"id", kLevelId},     {"name", "Bench"},
        {"mapWidth", kWidth}, {"mapHeight", kHeight},
        {"tiles", rows},      {"players", nlohmann::json::array({{{"factionId", 0}}, {{"factionId", 1}}})}};
    const nlohmann::json source = {
        {"campaigns", nlohmann::json::array({{{"id", 999}, {"nameKey", "T_BENCH"}, {"levels", {level}}}})}};
    dunefront::LevelData::loadDataBytes("level", battlefield::compileAgainstShipped(source.dump()));

    CCPlayerList* players = CCPlayerList::create();
    // Player 0 is the enemy side and player 1, for which the last argument is true, is the
    // computer whose squad is measured.
    for (int i = 0; i < 2; ++i) players->addPlayer(battlefield::TestPlayer::create(i, i, i == 1));
    Context* context = dunefront::Utility::getApplicationContext();
    context->set("player.list", players);
    context->set("watching.player", players->getPlayer(0));
    // The computer is the active player, as the search runs for its squad. These entries are set
    // before the map is created with this context.
    context->set("active.player", players->getPlayer(1));

    f.map = HexMap::createWithTileset("", kLevelId, context);
    // Returns with the map still null, which the benchmark turns into a reported error.
    if (f.map == nullptr) return f;
    f.map->retain();
    Player* computer = players->getPlayer(1);
    computer->getContext()->setParentContext(context);
    AiData* aiData = AiData::create();
    // The grid gets the size of the map before attackers are entered by map position below.
    aiData->resize(kWidth, kHeight);
    computer->getContext()->set(AiData::CONTEXT_KEY, aiData);

    int id = 1;
    // The squad stands together in the middle, guarding its HQ.
    Unit* hq = spawn(id++, kHqX, 1, 20, 15, 0);
    const int squadTiles[kSquadSize][2] = {{18, 14}, {19, 13}, {21, 13}, {22, 15}, {21, 17}, {19, 17}};
    for (int i = 0; i < kSquadSize; ++i) {
      // Even indices are tanks and odd ones infantry, three of each, so the leader is the tank at
      // (18, 14).
      Unit* member = spawn(id++, i % 2 == 0 ? kTankX : kInfantryX, 1, squadTiles[i][0], squadTiles[i][1], kSquadId);
      if (!member) continue;
      aiData->getOrCreateSquadData(kSquadId)->addSquadMember(member);
      f.members.push_back(member);
    }
    // The rest of the 60: enemies around the squad, each listed on the tiles within its reach.
    for (int i = 0; id <= kUnits; ++i) {
      // Strides of 7 and 11 scatter the enemies without randomness. The remainders keep x in 1 to
      // 38 and y in 1 to 28, leaving the outermost tiles free: i = 0 gives (1, 1), i = 1 gives (8,
      // 12) and i = 6 gives (5, 11).
      const int x = 1 + (i * 7) % (kWidth - 2);
      const int y = 1 + (i * 11 + i / kWidth) % (kHeight - 2);
      HexTile* tile = f.map->getTile(x, y);
      // A tile that is missing, occupied or closed to the tank uses up no unit number, so the loop
      // tries the next i until number 60 has been given out.
      if (!tile || tile->hasUnits() || tile->getCost(kTank) < 0) continue;
      Unit* enemy = spawn(id++, i % 3 == 0 ? kMortar : kTank, 0, x, y, 0);
      if (!enemy) continue;
      // Radius 3 covers up to 37 tiles, fewer near the edge. Tanks and mortars are entered with
      // the same reach, which fixes how many attackers the rating finds per tile.
      for (HexTile* reached : f.map->getTilesInRadius(tile, 3, true)) {
        aiData->addAttacker(reached->getMapPositionX(), reached->getMapPositionY(), enemy);
      }
    }
    for (Unit* member : f.members) setMovementRange(f.map, member);

    DefendOrder* defend = DefendOrder::create();
    // Objects from create() are autoreleased in cocos2d, so both orders are retained to outlive
    // this function.
    defend->retain();
    defend->setUnitToDefend(hq);
    defend->setCountUnitsToMoveOn(2);
    f.order = MoveOrder::create();
    f.order->retain();
    f.order->setPositioningType(dunefront::AiUtility::POSITIONING_DEFEND);
    // The move order carries the positioning type, while the unit to guard is held by its parent
    // order.
    f.order->setParentOrder(defend);
    f.target = hq ? hq->getCurrentTile() : nullptr;
    f.leader = f.members.empty() ? nullptr : f.members.front();
    return f;
  }();
  return field;
}

void BM_CalculateNextPositionsDefendSquadOf6(benchmark::State& state) {
  Battlefield& f = battlefieldOnce();
  // The squad size is checked too, so a member that could not be created leads to an error instead
  // of a faster figure for a smaller squad.
  if (!f.map || !f.leader || !f.target || f.members.size() != kSquadSize) {
    return state.SkipWithError("battlefield not built");
  }
  size_t placed = 0;
  for (auto _ : state) {
    // Clears what the previous pass left in the order, so that each iteration starts alike. It
    // lies inside the timed loop and is part of the measured time.
    f.order->getTmpData().clear();
    const auto positions =
        dunefront::AiUtility::calculateNextPositions(f.target, cocos2d::Vec2(0, 0), 2, f.leader, f.order);
    placed = positions.size();
    // Marks the count as used, so the optimiser cannot drop it.
    benchmark::DoNotOptimize(placed);
  }
  // Reports the count of the last iteration. Compare it along with the time, since a run that
  // places fewer units is not doing the same work.
  state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_CalculateNextPositionsDefendSquadOf6)->Unit(benchmark::kMicrosecond);

}  // namespace
