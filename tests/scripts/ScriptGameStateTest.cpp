#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "base/Array.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"

// The game-state functions of the mission scripts on level 90001: a human side (player 0, the
// L_ templates, west) against a computer side (player 1, the X_ templates, east) on a 16 x 12 map.

namespace {

constexpr int kComputerInfantry = 34;
constexpr int kHumanInfantry = 4;

class ScriptGameState : public ScriptMatch {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    ASSERT_TRUE(hostReady());
    map_ = run_->match()->getMap();
    players_ = run_->match()->getPlayerList();
  }

  Player* player(int index) const { return players_->getPlayer(index); }
  HexTile* tile(int x, int y) const { return map_->getTile(x, y); }
  static std::string call(const std::string& body) { return "ScriptManager:" + body; }
  // Runs `expression` and keeps its value in the global `result`.
  bool keep(const std::string& expression) { return start("result = " + expression); }
  static void makeActive(Player* player) { dunefront::Utility::getApplicationContext()->set("active.player", player); }
  // The list the global `result` holds; null for nil.
  cocos2d::__Array* resultList() const { return static_cast<cocos2d::__Array*>(globalObject("result")); }

  HexMap* map_ = nullptr;
  CCPlayerList* players_ = nullptr;
};

int unitCountOf(Player* player) {
  int count = 0;
  for (Unit* unit : player->getActiveUnits()) count += unit != nullptr && !unit->isDead() ? 1 : 0;
  return count;
}

TEST_F(ScriptGameState, SpawnedUnitsFindTheirPlace) {
  // Player 0 spawns onto the computer's infantry at (12, 5): the first free tile of the ring.
  HexTile* occupied = tile(12, 5);
  ASSERT_TRUE(occupied->hasUnits());
  HexTile* firstFree = nullptr;
  for (HexTile* ring : map_->getTilesInRadius(occupied, 1, false)) {
    if (!ring->hasUnits()) {
      firstFree = ring;
      break;
    }
  }
  ASSERT_NE(firstFree, nullptr);
  ASSERT_TRUE(keep(call("spawnUnit(0, 4, 12, 5, 0)")));
  ASSERT_TRUE(holds("result ~= nil and result:getPlayerId() == 0"));
  EXPECT_TRUE(holds("result:getX() == " + std::to_string(firstFree->getMapPositionX()) +
                    " and result:getY() == " + std::to_string(firstFree->getMapPositionY())));

  // A friendly transporter with room for the template takes the new unit aboard.
  ASSERT_TRUE(tile(10, 2)->getFirstUnit() == nullptr);
  ASSERT_TRUE(keep(call("spawnUnit(1, 48, 10, 2, 3)")));
  ASSERT_TRUE(holds("result ~= nil and result:getX() == 10 and result:getY() == 2"));
  ASSERT_TRUE(start("truck = result"));
  ASSERT_TRUE(keep(call("spawnUnit(1, 34, 10, 2, 3)")));
  EXPECT_TRUE(holds("result:getTransporterUnit() == truck"));
  EXPECT_TRUE(holds("ScriptManager:getUnitIdFromTransporterByIndex(truck:getId(), 0) == result:getId()"));
  // A full one does not: the next unit stands beside it.
  ASSERT_TRUE(keep(call("spawnUnit(1, 34, 10, 2, 3)")));
  EXPECT_TRUE(holds("result:getTransporterUnit() == nil and (result:getX() ~= 10 or result:getY() ~= 2)"));
}

TEST_F(ScriptGameState, SpawnUnitsMakesCountUnits) {
  struct Case {
    const char* count;
    int made;
  };
  const Case cases[] = {{"0", 0}, {"-1", 0}, {"2", 2}, {"1.9", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const int before = unitCountOf(player(1));
    EXPECT_TRUE(start(call("spawnUnits(1, 34, 4, 9, 0, ") + c.count + ")"));
    EXPECT_EQ(unitCountOf(player(1)) - before, c.made);
  }
}

TEST_F(ScriptGameState, ATransporterComesWithItsCargoWhenItCanCarryIt) {
  struct Case {
    int cargoTemplate;
    bool loaded;
  };
  // The computer's truck carries the computer's infantry, not the human side's.
  const Case cases[] = {{kComputerInfantry, true}, {kHumanInfantry, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cargoTemplate);
    // Drawing an id uses it up: the spawn's ids follow it.
    const int drawn = Unit::getNextUnitID();
    const int cargoId = drawn + 1;
    ASSERT_TRUE(keep(call("spawnUnitWithTransporter(1, 48, " + std::to_string(c.cargoTemplate) + ", 6, 10, 2)")));
    // The cargo's id is drawn first, also when no cargo comes of it.
    ASSERT_TRUE(holds("result ~= nil and result:getId() == " + std::to_string(cargoId + 1)));
    EXPECT_TRUE(holds("result:getTemplateId() == 48"));
    EXPECT_EQ(Unit::getNextUnitID(), cargoId + 2);
    EXPECT_EQ(Unit::getUnitByID(cargoId) != nullptr, c.loaded);
    EXPECT_EQ(holds("ScriptManager:getUnitIdFromTransporterByIndex(result:getId(), 0) == " + std::to_string(cargoId)),
              c.loaded);
  }
  // Indexes past the cargo, negative ones and ids of no transporter.
  EXPECT_TRUE(holds("ScriptManager:getUnitIdFromTransporterByIndex(result:getId(), 1) == -1"));
  EXPECT_TRUE(holds("ScriptManager:getUnitIdFromTransporterByIndex(result:getId(), -1) == -1"));
  EXPECT_TRUE(holds("ScriptManager:getUnitIdFromTransporterByIndex(3, 0) == -1"));
  EXPECT_TRUE(holds("ScriptManager:getUnitIdFromTransporterByIndex(9999, 0) == -1"));
}

TEST_F(ScriptGameState, GoldAndExperienceGoToTheNamedPlayerOnly) {
  struct Case {
    const char* args;
    int gold0;
    int gold1;
  };
  const Case cases[] = {
      {"0, 100", 100, 0},        {"0, 100, ' '", 100, 0}, {"0, 100, 'x'", 0, 0}, {"0, 100, ''", 100, 0},
      {"0, 100, 7", 0, 0},       {"0, 100, nil, 5", 100, 0}, {"1, 40", 0, 40},    {"2, 100", 0, 0},
      {"-1, 100", 0, 0},         {"0, 100, {}", 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const int before0 = player(0)->getLocalGold();
    const int before1 = player(1)->getLocalGold();
    EXPECT_TRUE(start(call("gainGold(") + c.args + ")"));
    EXPECT_EQ(player(0)->getLocalGold() - before0, c.gold0);
    EXPECT_EQ(player(1)->getLocalGold() - before1, c.gold1);
  }

  GameScene* scene = run_->match();
  const int xp = scene->getXp();
  EXPECT_TRUE(start(call("gainXP(1, 50)")));
  EXPECT_EQ(scene->getXp(), xp);
  EXPECT_TRUE(start(call("gainXP(0, 50)")));
  EXPECT_EQ(scene->getXp(), xp + 50);
}

TEST_F(ScriptGameState, PlayersAnswerForTheirUnits) {
  // Player 1 has templates 62, 34, 40, 42, 46, 55 and 47; player 0 has 32, 33, 4, 5, 10, 20, 22, 17.
  const char* const holdsTrue[] = {
      "ScriptManager:noUnitsLeft(0) == false",
      "ScriptManager:noUnitsLeft(7) == false",
      "ScriptManager:noUnitsLeftExt({1, 62, 34, 40, 42, 46, 55, 47}) == true",
      "ScriptManager:noUnitsLeftExt({1, 62, 34, 40, 42, 46, 55}) == false",
      // The player index is one of the ignored templates too.
      "ScriptManager:noUnitsLeftExt({0, 32, 33, 4, 5, 10, 20, 22, 17}) == true",
      "ScriptManager:noUnitsLeftExt({1, 'x', 62}) == false",
      "ScriptManager:noUnitsLeftExt({5, 1, 2}) == false",
      // An empty table names no player.
      "ScriptManager:noUnitsLeftExt({}) == false",
      "ScriptManager:getPlayerByFactionID(0) == 0",
      "ScriptManager:getPlayerByFactionID(1) == 1",
      "ScriptManager:getPlayerByFactionID(6) == 1",
  };
  for (const char* expression : holdsTrue) EXPECT_TRUE(holds(expression)) << expression;
}

TEST_F(ScriptGameState, TurnsAndTheComputersCalculation) {
  TurnHandler* turns = run_->match()->getTurnHandler();
  step(5);
  EXPECT_TRUE(holds("ScriptManager:getCurrentRound() == " + std::to_string(turns->getRound())));
  EXPECT_TRUE(holds("ScriptManager:getCurrentTurn() == " + std::to_string(turns->getTurnCount())));

  EXPECT_TRUE(start(call("disableAICalculation()")));
  for (int i = 0; i < players_->count(); ++i) EXPECT_FALSE(player(i)->isAICalculationEnabled()) << i;
  EXPECT_TRUE(start(call("enableAICalculation()")));
  for (int i = 0; i < players_->count(); ++i) EXPECT_TRUE(player(i)->isAICalculationEnabled()) << i;

  // The human side's turn ends at once; the speed of the computer's turn follows the profile.
  ASSERT_EQ(MatchPlayers::activePlayer(), player(0));
  const int turnCount = turns->getTurnCount();
  dunefront::PlayerProfile::sharedInstance()->setAnimationSpeed(0.25f);
  EXPECT_TRUE(start(call("endTurn()")));
  EXPECT_FLOAT_EQ(dunefront::Utility::getApplicationContext()->getFloat("animation.speed"), 0.75f);
  step(30);
  EXPECT_EQ(turns->getTurnCount(), turnCount + 1);
  EXPECT_EQ(MatchPlayers::activePlayer(), player(1));
}

TEST_F(ScriptGameState, FogIsACounterPerPlayer) {
  Player* human = player(0);
  makeActive(human);
  HexTile* centre = tile(12, 2);
  ASSERT_TRUE(centre->getHasFogOfWar(human, nullptr));
  ASSERT_FALSE(centre->isDiscoveredBy(human));

  // A radius of 0 covers no tile.
  EXPECT_TRUE(start(call("revealFogOfWar(12, 2, 0, true)")));
  EXPECT_TRUE(centre->getHasFogOfWar(human, nullptr));
  EXPECT_FALSE(centre->isDiscoveredBy(human));

  // Revealed twice, the area needs two hiding calls.
  EXPECT_TRUE(start(call("revealFogOfWar(12, 2, 2, true)")));
  EXPECT_TRUE(start(call("revealFogOfWar(12, 2, 2, true)")));
  EXPECT_TRUE(start(call("revealFogOfWar(12, 2, 2, false)")));
  for (HexTile* area : map_->getTilesInRadius(centre, 2, true)) {
    EXPECT_FALSE(area->getHasFogOfWar(human, nullptr));
    EXPECT_TRUE(area->isDiscoveredBy(human));
  }
  EXPECT_TRUE(start(call("revealFogOfWar(12, 2, 2, false)")));
  EXPECT_TRUE(centre->getHasFogOfWar(human, nullptr));
  // Discovery stays.
  EXPECT_TRUE(centre->isDiscoveredBy(human));
}

TEST_F(ScriptGameState, BlackFogIsDiscoveredAndItsEdgeReset) {
  Player* human = player(0);
  Player* computer = player(1);
  makeActive(human);
  HexTile* centre = tile(12, 2);
  // The computer's units near (12, 4) see the centre and the tiles around it.
  const std::vector<HexTile*> ring = map_->getTilesInRadius(centre, 1, false);
  HexTile* outside = tile(12, 4);
  ASSERT_GT(centre->getSightCount(computer), 0);
  ASSERT_GT(outside->getSightCount(computer), 0);

  // Radius 0 discovers nothing but resets the centre and its neighbours.
  EXPECT_TRUE(start(call("revealBlackFog(12, 2, 0)")));
  EXPECT_FALSE(centre->isDiscoveredBy(human));
  EXPECT_EQ(centre->getSightCount(computer), 0);
  for (HexTile* neighbour : ring) {
    EXPECT_EQ(neighbour->getSightCount(computer), 0);
    EXPECT_FALSE(neighbour->isDiscoveredBy(human));
  }
  EXPECT_GT(outside->getSightCount(computer), 0);

  // Radius 1 discovers the centre and the ring, and resets one ring further.
  EXPECT_TRUE(start(call("revealBlackFog(12, 2, 1)")));
  EXPECT_TRUE(centre->isDiscoveredBy(human));
  for (HexTile* neighbour : ring) EXPECT_TRUE(neighbour->isDiscoveredBy(human));
  EXPECT_FALSE(outside->isDiscoveredBy(human));
  EXPECT_EQ(outside->getSightCount(computer), 0);

  // Without an active player nothing happens.
  makeActive(nullptr);
  EXPECT_TRUE(start(call("revealBlackFog(14, 9, 1)")));
  EXPECT_FALSE(tile(14, 9)->isDiscoveredBy(human));
}

TEST_F(ScriptGameState, TheNearestFogAreaIsSevenFoggedTiles) {
  makeActive(player(0));
  struct Case {
    const char* args;
    // The centre of the area found; x = -1 for nil.
    int x;
    int y;
  };
  const Case cases[] = {
      // The first column and the first row are never centres, fog or not.
      {"0, 5, 3, false", -1, -1},
      {"12, 0, 3, false", -1, -1},
      {"12, 2, 0, false", -1, -1},
      // A qualifying centre is its own area, whatever lies further out.
      {"12, 2, 3, false", 12, 2},
      {"12, 2, 3, true", 12, 2},
      // A tile on the last column lacks neighbours: the next candidate of its row is taken.
      {"15, 5, 1, false", 14, 5},
      // Around the human side's own units nothing is fogged.
      {"2, 6, 1, false", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ASSERT_TRUE(keep(call("getNearestFogArea(") + c.args + ")"));
    if (c.x < 0) {
      EXPECT_TRUE(holds("result == nil"));
      continue;
    }
    cocos2d::__Array* area = resultList();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->count(), 7);
    HexTile* centre = tile(c.x, c.y);
    EXPECT_EQ(area->getObjectAtIndex(0), centre);
    for (int direction = 0; direction < 6; ++direction) {
      EXPECT_EQ(area->getObjectAtIndex(direction + 1), centre->getNeighbour(direction)) << direction;
    }
  }

  // Black fog only: a discovered tile in the area disqualifies the centre, plain fog does not.
  tile(12, 2)->setDiscoveredBy(player(0), true);
  ASSERT_TRUE(keep(call("getNearestFogArea(12, 2, 1, false)")));
  ASSERT_NE(resultList(), nullptr);
  EXPECT_EQ(resultList()->getObjectAtIndex(0), tile(12, 2));
  // Every tile within 1 of the centre has the centre as a neighbour.
  EXPECT_TRUE(holds("ScriptManager:getNearestFogArea(12, 2, 1, true) == nil"));

  // The list stays valid while the script holds it, across frames.
  ASSERT_TRUE(keep(call("getNearestFogArea(12, 2, 3, false)")));
  step(3);
  EXPECT_TRUE(holds("result:count() == 7"));
}

TEST_F(ScriptGameState, ARetainedUnitOutlivesItsRemoval) {
  Unit* unit = Unit::getUnitByID(3);
  ASSERT_NE(unit, nullptr);
  const unsigned int references = unit->getReferenceCount();
  EXPECT_TRUE(start(call("retainUnit(3)")));
  EXPECT_TRUE(start(call("retainUnit(3.5)")));
  EXPECT_EQ(unit->getReferenceCount(), references + 1);
  EXPECT_TRUE(start(call("releaseUnit(3)")));
  EXPECT_EQ(unit->getReferenceCount(), references);
  EXPECT_TRUE(start(call("releaseUnit(3)")));
  EXPECT_TRUE(start(call("retainUnit(9999)")));
  EXPECT_EQ(unit->getReferenceCount(), references);

  struct Case {
    int unitId;
    bool retained;
  };
  // Unit 4 is kept, unit 6 is not: once both have left the map only the kept value still works.
  const Case cases[] = {{4, true}, {6, false}};
  for (const Case& c : cases) {
    const std::string id = std::to_string(c.unitId);
    ASSERT_TRUE(start("kept" + id + " = Unit:getUnitById(" + id + ")"));
    if (c.retained) {
      ASSERT_TRUE(start(call("retainUnit(" + id + ")")));
    }
    UnitFactory::sharedInstance()->removeUnit(Unit::getUnitByID(c.unitId), false);
  }
  step(5);
  EXPECT_TRUE(holds("kept4:getId() == 4"));
  EXPECT_FALSE(start("return kept6:getId()"));
  EXPECT_TRUE(logHas("invalid 'self'"));
}

TEST_F(ScriptGameState, BasesKeepTheirReinforcementChanges) {
  Unit* headquarters = Unit::getUnitByID(1);
  ASSERT_NE(headquarters, nullptr);
  ASSERT_NE(headquarters->getDealerComp(), nullptr);
  EXPECT_TRUE(start(call("removeReinforcementsFromBase(1, 4)")));
  EXPECT_TRUE(start(call("removeReinforcementsFromBase(1, 5)")));
  EXPECT_TRUE(start(call("removeReinforcementsFromBase(1, 4)")));
  EXPECT_EQ(headquarters->getRemovedReinforcements(), (std::vector<int>{4, 5, 4}));
  EXPECT_TRUE(start(call("addReinforcementsToBase(1, 4)")));
  EXPECT_EQ(headquarters->getRemovedReinforcements(), (std::vector<int>{5, 4}));

  EXPECT_TRUE(start(call("setReinforcementPoints(1, 2, 5, 3, 8)")));
  DealerComponent* dealer = headquarters->getDealerComp();
  EXPECT_EQ(dealer->getReinforcementTile1(), tile(2, 5));
  EXPECT_EQ(dealer->getReinforcementTile2(), tile(3, 8));
  // A unit without a dealer and an id of no unit change nothing.
  EXPECT_TRUE(start(call("setReinforcementPoints(3, 2, 5, 3, 8)")));
  EXPECT_TRUE(start(call("setReinforcementPoints(9999, 2, 5, 3, 8)")));
  EXPECT_TRUE(start(call("removeReinforcementsFromBase(9999, 4)")));
}

// A turn-start trigger changes the list after the recorder's snapshot; the turn's replay starts
// from that snapshot and runs no triggers, so it must still end with the changed list.
TEST_F(ScriptGameState, ATurnStartChangeOfReinforcementsOutlivesTheRestoreForTheReplay) {
  Unit* headquarters = Unit::getUnitByID(1);
  ASSERT_NE(headquarters, nullptr);
  ASSERT_TRUE(start(call("removeReinforcementsFromBase(1, 5)")));
  ASSERT_TRUE(start("function reorder() ScriptManager:removeReinforcementsFromBase(1, 4) "
                    "ScriptManager:addReinforcementsToBase(1, 5) end"));
  ASSERT_TRUE(start(call("addOnTurnStartTrigger(-1, -1, -1, 'reorder')")));
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, player(0)));
  ASSERT_EQ(headquarters->getRemovedReinforcements(), (std::vector<int>{4}));
  ASSERT_TRUE(recorder->restoreCurrentState());
  EXPECT_EQ(headquarters->getRemovedReinforcements(), (std::vector<int>{4}));
}

TEST_F(ScriptGameState, ComponentsAreSwitchedByTypeAndIndex) {
  // The suppression of the computer's machine-gun infantry.
  Unit* gunner = Unit::getUnitByID(9);
  ObjectComponent* component = gunner->getSuppressComp();
  ASSERT_NE(component, nullptr);
  ASSERT_TRUE(component->IsActivated());
  const std::string type = std::to_string(component->getType());
  const std::string index = std::to_string(component->getUnitDataIndex());
  const std::string otherIndex = std::to_string(component->getUnitDataIndex() + 1);
  struct Case {
    std::string call;
    bool activated;
  };
  const Case cases[] = {
      {"disableComponent(9, " + type + ", " + otherIndex + ")", true},
      {"disableComponent(3, " + type + ", " + index + ")", true},
      {"disableComponent(9, " + type + ", " + index + ")", false},
      {"enableComponent(9, " + type + ", " + otherIndex + ")", false},
      {"enableComponent(9999, " + type + ", " + index + ")", false},
      {"enableComponent(9, " + type + ", " + index + ")", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_TRUE(start(call(c.call)));
    EXPECT_EQ(component->IsActivated(), c.activated);
  }
}

// The calculation starts at once, and only for a computer whose turn it is.
TEST_F(ScriptGameState, EnablingTheCalculationStartsTheActiveComputer) {
  struct Starts : IGameEventReceiver {
    void handleEvent(const Message& message) override {
      if (const auto* m = dynamic_cast<const PlayerMessage*>(&message)) started.push_back(m->getPlayer());
    }
    std::vector<Player*> started;
  } starts;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(&starts, EVENT_AI_CALCULATION_START, -1000);
  EXPECT_TRUE(start(call("enableAICalculation()")));
  EXPECT_TRUE(starts.started.empty());
  makeActive(player(1));
  EXPECT_TRUE(start(call("enableAICalculation()")));
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&starts);
  EXPECT_EQ(starts.started, std::vector<Player*>{player(1)});
  makeActive(player(0));
}

TEST_F(ScriptGameState, ArgumentErrorsNameTheirFunction) {
  struct Case {
    const char* call;
    const char* text;
  };
  const Case cases[] = {
      {"spawnUnit(1, 2, 3, 4)", "ScriptManager.spawnUnit()"},
      {"spawnUnits(1, 2, 3, 4, 5)", "ScriptManager.spawnUnits()"},
      {"getNearestFogArea(1, 2, 3)", "ScriptManager.getNearestFowArea"},
      {"setReinforcementPoints(1, 2, 3, 4)", "ScriptManager.setReinforcementPoint"},
      {"noUnitsLeftExt(1)", "ScriptManager.noUnitsLeftExt"},
      {"gainXP(0, 1, 2)", "ScriptManager.gainXP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_FALSE(start(call(c.call)));
    EXPECT_TRUE(logHas(std::string("error in function '") + c.text + "'."));
  }
  // These take further arguments.
  EXPECT_TRUE(start(call("setInstantDestroyed(3, true, 'more')")));
  EXPECT_TRUE(start(call("gainGold(0, 1, ' ', 'more')")));
}

}  // namespace
