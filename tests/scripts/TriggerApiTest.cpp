/*
 * Runs script calls in a live match and reads back what they leave in the shared TriggerManager:
 * which records are built, which tiles an area call adds, and when a paused script goes on. The
 * fixture starts a match and then empties the manager, so a test counts from zero. A test hands
 * Lua text to start, whose result says whether the chunk ran without error, and then looks at the
 * records or at the log lines the script wrote. The last test sends a turn start itself and
 * compares what the called function drew.
 */
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "BackgroundMap/HexMap.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scripts/TriggerManager.h"
#include "scripts/TriggerType.h"

using dunefront::LevelDataTrigger;

namespace {

class TriggerApi : public ScriptMatch {
 protected:
  // The clearing must come after startMatch, since records present once the match has started
  // would count in the sizes checked below. A failed ASSERT here keeps the test body from running,
  // as gtest skips it after a fatal failure in SetUp.
  void SetUp() override {
    ASSERT_TRUE(startMatch("triggers.lua"));
    ASSERT_TRUE(hostReady());
    TriggerManager::sharedInstance()->clearAllTriggers();
  }
  // The list is a copy, but its pointers lead to the manager's own records, so a list taken once
  // still shows points added later. After clearAllTriggers it is stale.
  static std::vector<LevelDataTrigger*> records() { return TriggerManager::sharedInstance()->getAllTriggers(); }
  static std::vector<int> params(const LevelDataTrigger& r) { return std::vector<int>(r.params, r.params + 6); }
};

struct AddCase {
  const char* call;
  int type;
  std::vector<int> params;
  const char* id;
  bool stop;
};

TEST_F(TriggerApi, EachAddFunctionBuildsItsRecord) {
  // Numbers lose their fraction towards zero: 2.9 gives 2 and -3.9 gives -3, not -4. An id given
  // as the number 42 leaves the id empty. The stop boolean goes to the flag, but the one of
  // addOnAiCalculationTrigger goes to the first slot as 1 or 0. The airstrike, spawn and radar
  // calls take no third number, so 1, 2, 4, 5 become 1, 2, -1, 4, 5. addOnOrderDefendHelpTrigger
  // uses its one string both as callback and as id.
  const AddCase cases[] = {
      {"addOnGameStartTrigger('f')", TRIGGER_GAME_START, {-1, -1, -1, -1, -1, -1}, "", false},
      {"addOnGameResumeTrigger('f', 'r')", TRIGGER_GAME_RESUME, {-1, -1, -1, -1, -1, -1}, "r", false},
      {"addOnTurnStartTrigger(1, 2.9, -3.9, 'f', 'id')", TRIGGER_TURN_START, {1, 2, -3, -1, -1, -1}, "id", false},
      {"addOnTurnEndTrigger(1, 2, 3, 'f', 42)", TRIGGER_TURN_END, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnEnterTileTrigger(1, 2, 3, 4, 5, true, 'f')", TRIGGER_ENTER_TILE, {1, 2, 3, 4, 5, 0}, "", true},
      {"addOnEnterTileTrigger(1, 2, 3, 4, 5, false, 'f', 'i', true)",
       TRIGGER_ENTER_TILE,
       {1, 2, 3, 4, 5, 1},
       "i",
       false},
      {"addOnTileSelectedTrigger(1, 2, 3, 'f')", TRIGGER_TILE_SELECTED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnTileDeselectedTrigger(1, 2, 3, 'f')", TRIGGER_TILE_DESELECTED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitDestroyedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_DESTROYED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitCapturedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_CAPTURED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitCreatedTrigger(1, 2, 'f')", TRIGGER_UNIT_CREATED, {1, 2, -1, -1, -1, -1}, "", false},
      {"addOnUnitHasAttackedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_HAS_ATTACKED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitSightedTrigger(1, 2, 3, true, 'f')", TRIGGER_UNIT_SIGHTED, {1, 2, 3, -1, -1, -1}, "", true},
      {"addOnUnitOccupiedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_OCCUPIED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitMovedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_MOVED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnBunkerClearedTrigger(1, 2, 3, 'f')", TRIGGER_BUNKER_CLEARED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnAiCalculationTrigger(true, 'f')", TRIGGER_AI_CALCULATION, {1, -1, -1, -1, -1, -1}, "", false},
      {"addOnAiCalculationTrigger(false, 'f')", TRIGGER_AI_CALCULATION, {0, -1, -1, -1, -1, -1}, "", false},
      {"addOnOrderDefendHelpTrigger('f')", TRIGGER_ORDER_DEFEND_HELP, {-1, -1, -1, -1, -1, -1}, "f", false},
      {"addOnOrderCantCaptureTrigger('f', 'own')", TRIGGER_ORDER_CANT_CAPTURE, {-1, -1, -1, -1, -1, -1}, "own", false},
      {"addOnUnitBySonarDetectedTrigger(1, 2, 3, 'f')",
       TRIGGER_UNIT_BY_SONAR_DETECTED,
       {1, 2, 3, -1, -1, -1},
       "",
       false},
      {"addOnUnitUnloadedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_UNLOADED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitPurchasedTrigger(1, 'f')", TRIGGER_UNIT_PURCHASED, {1, -1, -1, -1, -1, -1}, "", false},
      {"addOnUnitRotatedTrigger(7, 'f')", TRIGGER_UNIT_ROTATED, {7, -1, -1, -1, -1, -1}, "", false},
      {"addOnUnitSelectedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_SELECTED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitDeselectedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_DESELECTED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitSuppliedTrigger(1, 2, 3, 'f')", TRIGGER_UNIT_SUPPLIED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnUnitInstantSuppliedTrigger(1, 2, 3, 'f')",
       TRIGGER_UNIT_INSTANT_SUPPLIED,
       {1, 2, 3, -1, -1, -1},
       "",
       false},
      {"addOnInteractionButtonSelectedTrigger(1, 2, 3, 4, 'f')",
       TRIGGER_INTERACTION_BUTTON_SELECTED,
       {1, 2, 3, 4, -1, -1},
       "",
       false},
      {"addOnInteractionButtonDeselectedTrigger(1, 2, 3, 4, 'f')",
       TRIGGER_INTERACTION_BUTTON_DESELECTED,
       {1, 2, 3, 4, -1, -1},
       "",
       false},
      {"addOnMineDetectedTrigger(1, 2, 3, 'f')", TRIGGER_MINE_DETECTED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnMineDisamedTrigger(1, 'f')", TRIGGER_MINE_DISARMED, {1, -1, -1, -1, -1, -1}, "", false},
      {"addOnMineTriggeredTrigger(1, 2, 3, 'f')", TRIGGER_MINE_TRIGGERED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnSquadDestroyedTrigger(4, 'f')", TRIGGER_SQUAD_DESTROYED, {4, -1, -1, -1, -1, -1}, "", false},
      {"addOnPlayerSquadDestroyedTrigger(4, 'f')", TRIGGER_PLAYER_SQUAD_DESTROYED, {4, -1, -1, -1, -1, -1}, "", false},
      {"addOnBridgeRepairTrigger(1, 2, 3, 'f')", TRIGGER_BRIDGE_REPAIR, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnBridgeDetonateTrigger(1, 2, 3, 'f')", TRIGGER_BRIDGE_DETONATE, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnTransformedTrigger(1, 2, 3, 'f')", TRIGGER_TRANSFORMED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnSwitchTrigger(1, 2, 3, 'f')", TRIGGER_TRANSFORMED, {1, 2, 3, -1, -1, -1}, "", false},
      {"addOnSmokeTrigger(1, 2, 3, 4, 5, 'f')", TRIGGER_SMOKE, {1, 2, 3, 4, 5, -1}, "", false},
      {"addOnAirstrikeTrigger(1, 2, 4, 5, 'f')", TRIGGER_AIRSTRIKE, {1, 2, -1, 4, 5, -1}, "", false},
      {"addOnDropUnitTrigger(1, 2, 3, 4, 5, 'f')", TRIGGER_DROP_UNIT, {1, 2, 3, 4, 5, -1}, "", false},
      {"addOnSpawnUnitTrigger(1, 2, 4, 5, 'f')", TRIGGER_SPAWN_UNIT, {1, 2, -1, 4, 5, -1}, "", false},
      {"addOnRadarTrigger(1, 2, 4, 5, 'f', 'r', 'extra')", TRIGGER_RADAR, {1, 2, -1, 4, 5, -1}, "r", false},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.call);
    // Without this the second case would find two records and fail the size check.
    TriggerManager::sharedInstance()->clearAllTriggers();
    ASSERT_TRUE(start(std::string("ScriptManager:") + c.call));
    ASSERT_EQ(records().size(), 1u);
    const LevelDataTrigger& r = *records()[0];
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(params(r), c.params);
    EXPECT_EQ(r.callback, "f");
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.flag, c.stop);
    EXPECT_TRUE(r.points.empty());
    EXPECT_FALSE(r.removed);
  }
}

TEST_F(TriggerApi, MovedToTileAddsOneRecordPerTileOfTheRadius) {
  // A radius of 0 is accepted by the call but covers no tile, not even the one named.
  ASSERT_TRUE(start("ScriptManager:addOnMovedToTileTrigger(4, 4, 0, 2, 0, true, 'f', 'm')"));
  EXPECT_TRUE(records().empty());
  ASSERT_TRUE(start("ScriptManager:addOnMovedToTileTrigger(4, 4, 0, 2, 1, true, 'f', 'm')"));
  // Radius 1 on a hex map is the tile and its six neighbours, so 7 records. The radius itself is
  // not kept in a slot.
  ASSERT_EQ(records().size(), 7u);
  EXPECT_EQ(params(*records()[0]), (std::vector<int>{4, 4, 0, 2, -1, -1}));
  for (const LevelDataTrigger* r : records()) {
    EXPECT_EQ(r->type, TRIGGER_MOVED_TO_TILE);
    EXPECT_EQ(r->id, "m");
    EXPECT_TRUE(r->flag);
  }
}

TEST_F(TriggerApi, AreaFunctionsExtendTheFirstRecordOfTheId) {
  HexMap* map = HexMap::currentMap;
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(start("ScriptManager:addOnUnitSelectedTrigger(-1, -1, -1, 'f')"));
  // From here on seven records share the id 'm', at index 1 to 7, behind the one without an id at
  // index 0.
  ASSERT_TRUE(start("ScriptManager:addOnMovedToTileTrigger(4, 4, 0, 2, 1, false, 'f', 'm')"));
  const std::string w = std::to_string(map->getMapWidth());
  // The width is the first column past the right edge, so -1 and w test both sides. The id 'none',
  // which no record has, is passed over without an error, since the chunk must still succeed.
  ASSERT_TRUE(
      start("ScriptManager:addTriggerTile('m', 1, 2) ScriptManager:addTriggerTile('m', 1, 2)"
            " ScriptManager:addTriggerTile('m', -1, 2) ScriptManager:addTriggerTile('m', " +
            w +
            ", 0)"
            " ScriptManager:addTriggerTile('', 3, 3) ScriptManager:addTriggerTile('none', 3, 3)"));
  const std::vector<LevelDataTrigger*> all = records();
  ASSERT_EQ(all[1]->points.size(), 2u);  // the tile twice, nothing off the map
  EXPECT_EQ(all[1]->points[0].x, 1);
  EXPECT_EQ(all[1]->points[0].y, 2);
  EXPECT_TRUE(all[2]->points.empty());   // only the first of the shared id
  ASSERT_EQ(all[0]->points.size(), 1u);  // the empty id: the first record without one

  // The second call adds nothing: tiles that a radius brings are not entered twice, whereas
  // addTriggerTile above put 1, 2 in twice.
  ASSERT_TRUE(start("ScriptManager:addTriggerRadius('m', 5, 5, 1) ScriptManager:addTriggerRadius('m', 5, 5, 1)"));
  EXPECT_EQ(all[1]->points.size(), 2u + map->getTilesInRadius(map->getTile(5, 5), 1, true).size());
  const size_t before = all[1]->points.size();
  // A radius of 0 adds no point, and neither does a line whose end is off the map, though its
  // start at 0, 0 is on it.
  ASSERT_TRUE(start("ScriptManager:addTriggerRadius('m', 5, 5, 0) ScriptManager:addTriggerLine('m', 0, 0, -1, 0)"));
  EXPECT_EQ(all[1]->points.size(), before);
  ASSERT_TRUE(start("ScriptManager:addTriggerLine('m', 0, 0, 3, 0)"));
  EXPECT_GT(all[1]->points.size(), before);
}

TEST_F(TriggerApi, PausesWaitForTimeOrForARunningHandle) {
  // No handle 77 is registered, so the call returns the number at once and the script does not
  // pause.
  EXPECT_TRUE(start("say('wait', ScriptManager:waitForCompletion(77))"));
  EXPECT_TRUE(logHas("script: wait 77"));
  // The handle has to be known before the script waits for it; otherwise the wait would end at
  // once, as with 77.
  engine()->addHandle(78, nullptr);
  ASSERT_TRUE(start("ScriptManager:waitForCompletion(78) say('released')"));
  step(3);
  EXPECT_FALSE(logHas("script: released"));
  engine()->fireHandleFinished(78);
  step(2);
  EXPECT_TRUE(logHas("script: released"));

  ASSERT_TRUE(start("ScriptManager:wait(0.05) say('waited')"));
  EXPECT_FALSE(logHas("script: waited"));
  step(12);
  EXPECT_TRUE(logHas("script: waited"));
}

TEST_F(TriggerApi, RemoveAllTriggersTakesNoArgument) {
  ASSERT_TRUE(start("ScriptManager:addOnUnitSelectedTrigger(-1, -1, -1, 'f')"));
  // The extra argument makes the chunk fail before anything is removed, which the size of 1 below
  // confirms.
  EXPECT_FALSE(start("ScriptManager:removeAllTriggers(1)"));
  EXPECT_TRUE(logHas("error in function 'ScriptManager.removeAllTriggers()'."));
  EXPECT_EQ(records().size(), 1u);
  EXPECT_TRUE(start("ScriptManager:removeAllTriggers()"));
  EXPECT_TRUE(records().empty());
}

// What a resumed match needs: the draws of a turn start follow from the game's state, not from
// what the script drew before.
TEST_F(TriggerApi, TurnStartsOfEqualGamesDrawEqualNumbers) {
  std::vector<std::string> draws;
  for (int earlier : {0, 5}) {
    // Starting anew in each round leaves the number of earlier draws, 0 or 5, as the difference
    // between the two games.
    ASSERT_TRUE(startMatch("triggers.lua"));
    TriggerManager::sharedInstance()->clearAllTriggers();
    for (int i = 0; i < earlier; ++i) lua("math.random(100)");
    ASSERT_TRUE(start("ScriptManager:addOnTurnStartTrigger(-1, -1, -1, 'draws')"));
    const size_t mark = logSize();
    Player* player = Unit::getUnitByID(3)->getPlayer();
    // The trigger function has run when this call returns, so its line is read without stepping
    // the match.
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player));
    const std::vector<std::string> said = logFrom(mark);
    ASSERT_EQ(said.size(), 1u);
    draws.push_back(said[0]);
  }
  // Had the draws gone on from the script's own sequence, the second game would be five numbers
  // further along.
  EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
