// Building units on the map, into transporters and around tiles, and what the factory refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "FactoryWorld.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "base/AutoreleasePool.h"
#include "gamedata/LevelData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "pathfinder/PathFinder.h"
#include "record/SerializableUnit.h"

namespace {

using battlefield::FactoryWorld;

constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kTruck = 18;  // carries one of the infantry templates 4..8
constexpr int kAirfield = 33;
constexpr int kMine = 65;

// Records the ids of the three creation events in order of arrival, from its construction to its
// destruction. Units spawned before it exists leave no trace, so a test can set up its units first
// and then start listening.
class CreatedEvents : public IGameEventReceiver {
 public:
  CreatedEvents() {
    for (GameEvent e : {EVENT_UNIT_CREATED, EVENT_UNIT_CREATED_BY_UNIT, EVENT_UNITS_CREATED_IN_TRANSPORTER}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, e, 0);
    }
  }
  // The dispatcher is shared and outlives this local object, so it must forget the receiver before
  // the receiver's memory goes.
  ~CreatedEvents() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override { events.push_back(message.getEventID()); }
  std::vector<int> events;
};

class FactoryCreationTest : public FactoryWorld {
 protected:
  static UnitFactory* factory() { return UnitFactory::sharedInstance(); }
  Unit* onMap(int id, int templateId, int playerIndex, int x, int y) {
    return factory()->createPlayerUnitWithUnitTemplate(id, templateId, playerIndex, x, y, 0, nullptr);
  }
  // True when the unit's own coordinates and the tile agree on where it is. Checking one side
  // alone would miss a unit that knows its position but was not entered on the tile, or the
  // reverse.
  static bool stands(Unit* unit, int x, int y, const HexMap* map) {
    const HexTile* tile = map->getTile(x, y);
    if (!tile || unit->getMapPositionX() != x || unit->getMapPositionY() != y) return false;
    // A tile keeps ordinary units, its mine and object units apart, so three places are searched.
    // The local vector makes begin and end belong to the same container even if the getter returns
    // a fresh one.
    const std::vector<Unit*> objects = tile->getObjectUnits();
    return tile->hasUnit(unit) || tile->getMine() == unit ||
           std::find(objects.begin(), objects.end(), unit) != objects.end();
  }
};

TEST_F(FactoryCreationTest, EveryUnitOfTheShippedLevelStandsOnItsTile) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevelId);
  ASSERT_NE(level, nullptr);
  CreatedEvents created;
  // The entry is copied, so the pointer handed to the factory names this local, which lives for
  // one pass of the loop.
  for (dunefront::LevelDataUnit placed : level->getUnitData()) {
    // Fog is read before the spawn because a new unit's sight can lift it. Read afterwards, a tile
    // that was fogged could look clear and the expectation below would be wrong.
    const bool fogged = map()->getTile(placed.x, placed.y)->getHasFogOfWar(player(0), nullptr);
    Unit* unit = factory()->createPlayerUnitWithUnitTemplate(placed.unitId, placed.templateId, placed.playerIndex,
                                                             placed.x, placed.y, placed.squadId, &placed);
    ASSERT_NE(unit, nullptr) << "unit " << placed.unitId;
    EXPECT_EQ(Unit::getUnitByID(placed.unitId), unit);
    EXPECT_EQ(unit->getTemplateID(), placed.templateId);
    // A negative index stands for a unit without an owner, so null is expected there instead of a
    // player.
    EXPECT_EQ(unit->getPlayer(), placed.playerIndex < 0 ? nullptr : static_cast<Player*>(player(placed.playerIndex)));
    EXPECT_TRUE(stands(unit, placed.x, placed.y, map())) << "unit " << placed.unitId;
    const bool isMine = unit->getMineComp() != nullptr;
    EXPECT_EQ(unit->getIsHiddenBy(HIDDEN_BY_FOG), fogged && !isMine) << "unit " << placed.unitId;
  }
  // Comparing whole vectors checks count and kind together: three placed units would have to give
  // exactly three EVENT_UNIT_CREATED. The queue is not drained first, so the events must arrive
  // during the creating calls.
  EXPECT_EQ(created.events, std::vector<int>(level->getUnitData().size(), EVENT_UNIT_CREATED));
}

TEST_F(FactoryCreationTest, OnlyTheCentralOperationIsSilent) {
  CreatedEvents created;
  // The P variant has to create the unit and still send none of the three events. The list is
  // checked before the next call, which does send one.
  ASSERT_NE(factory()->createPlayerUnitWithUnitTemplateP(30, kTank, 0, 5, 8, 0, 0, -1, false, nullptr), nullptr);
  EXPECT_TRUE(created.events.empty());
  ASSERT_NE(onMap(31, kTank, 0, 6, 8), nullptr);
  Unit* truck = onMap(32, kTruck, 0, 7, 9);
  ASSERT_NE(truck, nullptr);
  // The position -1, -1 goes with transporter id 32: the unit is created inside the truck and not
  // on a tile, which is why its event is EVENT_UNIT_CREATED_BY_UNIT.
  ASSERT_NE(factory()->createPlayerUnitWithUnitTemplate(33, kInfantry, 0, -1, -1, 0, 32, -1), nullptr);
  ASSERT_NE(factory()->createPlayerUnitWithUnitTemplate(34, kTank, 0, 4, 9, 0, -1, -1), nullptr);
  ASSERT_NE(factory()->createPlayerUnitsWithinTransporter({36, kInfantry}, 35, kTruck, 0, 5, 9, 0), nullptr);
  EXPECT_EQ(factory()->createPlayerUnitsWithUnitTemplate(1, kTank, 0, 6, 10, 0).size(), 1u);
  // One entry per call above, in call order: tank 31, truck 32, infantry 33 into the truck, tank
  // 34 with no transporter, truck 35 with its cargo 36, and the single spawned tank. Truck 35 and
  // its cargo share one event.
  const std::vector<int> expected = {EVENT_UNIT_CREATED,
                                     EVENT_UNIT_CREATED,
                                     EVENT_UNIT_CREATED_BY_UNIT,
                                     EVENT_UNIT_CREATED,
                                     EVENT_UNITS_CREATED_IN_TRANSPORTER,
                                     EVENT_UNIT_CREATED};
  EXPECT_EQ(created.events, expected);
}

TEST_F(FactoryCreationTest, BadIdentifiersAreRefusedAndRegisterNothing) {
  Unit* tank = onMap(20, kTank, 0, 6, 8);
  Unit* dying = onMap(21, kTruck, 0, 7, 8);
  ASSERT_TRUE(tank && dying);
  // At zero health the truck still has its registry entry, so id 21 is found and the refusal must
  // come from its state, unlike id 777, which names nothing.
  dying->setCurrentHealth(0, false);
  // Taken after both helper units exist, so any later growth comes from a refused call.
  const size_t registered = Unit::getUnitList().size();
  const struct {
    const char* name;
    int templateId;
    int playerIndex;
    int transporterId;
    const char* logged;
  } cases[] = {
      {"template beyond the table", 9999, 0, -1, "template 9999"},
      {"negative template", -1, 0, -1, "template -1"},
      {"player beyond the list", kTank, 2, -1, "player index 2"},
      {"negative player", kTank, -2, -1, "player index -2"},
      {"transporter naming no unit", kInfantry, 0, 777, "transporter 777"},
      {"transporter without transport", kInfantry, 0, 20, "transporter 20"},
      {"dying transporter", kInfantry, 0, 21, "transporter 21"},
  };
  CreatedEvents created;
  for (const auto& c : cases) {
    // A fresh capture for each case keeps an earlier refusal's message from satisfying a later
    // check.
    dftest::LogCapture log;
    EXPECT_EQ(
        factory()->createPlayerUnitWithUnitTemplate(90, c.templateId, c.playerIndex, 5, 8, 0, c.transporterId, -1),
        nullptr)
        << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    EXPECT_EQ(Unit::getUnitByID(90), nullptr) << c.name;
  }
  EXPECT_EQ(factory()->createPlayerUnitWithUnitTemplate(91, 9999, 0, 5, 8, 0, nullptr), nullptr);
  EXPECT_EQ(factory()->createPlayerUnitsWithinTransporter({92, 9999}, 93, 9999, 0, 5, 8, 0), nullptr);
  // The batch call reports refusal with an empty vector, where the single calls return null.
  EXPECT_TRUE(factory()->createPlayerUnitsWithUnitTemplate(2, kTank, 7, 5, 8, 0).empty());
  EXPECT_TRUE(created.events.empty());
  // The lookup gives null both for an id that is absent and for one stored without a unit. The
  // size tells the two apart.
  EXPECT_EQ(Unit::getUnitList().size(), registered) << "not even a null entry";
}

// A level whose first entry is the neutral side makes no player for it, and the armies after it
// keep their indices: the owner is the player of that index, not of that place in the list.
TEST_F(FactoryCreationTest, OwnersAreFoundByTheirIndexWhereTheNeutralEntryMadeNoPlayer) {
  CCPlayerList* armies = CCPlayerList::create();
  // Player 1 now sits at position 0 of a list of one. A lookup by position would refuse index 1 as
  // out of range and give index 0 to player 1, so the two spawns below catch both mistakes.
  armies->addPlayer(player(1));
  setPlayers(armies, player(1), player(1));
  Unit* owned = onMap(20, kTank, 1, 6, 8);
  ASSERT_NE(owned, nullptr) << "the army of index 1 was refused";
  EXPECT_EQ(owned->getPlayer(), static_cast<Player*>(player(1)));
  dftest::LogCapture log;
  EXPECT_EQ(onMap(21, kTank, 0, 7, 8), nullptr) << "the neutral index owns nothing";
  EXPECT_TRUE(log.contains("player index 0"));
  EXPECT_NE(onMap(22, kTank, -1, 8, 8), nullptr) << "a unit of no owner";
  // Its savegame record names the owner by the same index and reads back to the same player.
  const SerializableUnit record = owned->toSerializable();
  EXPECT_EQ(record.playerIndex, 1);
  ASSERT_TRUE(owned->fromSerializable(record)) << "the record of its own owner was refused";
  EXPECT_EQ(owned->getPlayer(), static_cast<Player*>(player(1)));
}

// All three units belong to player 1, while the fog that hides them is player 0's. The tank on the
// cleared tile shows, the tank at (10, 10) is hidden, and the mine beside it is exempt although
// its tile was not cleared either.
TEST_F(FactoryCreationTest, UnitsOnFoggedTilesStartHiddenExceptMines) {
  clearFog(6, 8);
  Unit* seen = onMap(20, kTank, 1, 6, 8);
  Unit* fogged = onMap(21, kTank, 1, 10, 10);
  Unit* mine = onMap(22, kMine, 1, 11, 10);
  ASSERT_TRUE(seen && fogged && mine);
  EXPECT_FALSE(seen->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_TRUE(fogged->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_FALSE(mine->getIsHiddenBy(HIDDEN_BY_FOG));
}

TEST_F(FactoryCreationTest, ABaseServingAirplanesCollectsTheAirfieldsWithinTwo) {
  // Level 90001 has airfield tiles at (1, 3) and (2, 3) only.
  Unit* base = onMap(20, kAirfield, 0, 1, 3);
  ASSERT_NE(base, nullptr);
  ASSERT_NE(base->getSupplyComp(), nullptr);
  std::vector<std::pair<int, int>> tiles;
  for (HexTile* tile : base->getSupplyComp()->getLandingTiles()) {
    tiles.emplace_back(tile->getMapPositionX(), tile->getMapPositionY());
  }
  // The base's own tile at distance 0 counts as a landing tile too, and the comparison also fixes
  // the order in which the tiles are collected.
  EXPECT_EQ(tiles, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  Unit* farBase = onMap(21, kAirfield, 0, 5, 3);
  ASSERT_NE(farBase, nullptr);
  EXPECT_TRUE(farBase->getSupplyComp()->getLandingTiles().empty()) << "(2, 3) lies 3 from (5, 3)";
}

TEST_F(FactoryCreationTest, AnAirplaneLandsOnlyOnAnAirfield) {
  // Both planes use the same template, so the tile alone decides: (2, 3) is an airfield and (6, 8)
  // is not.
  Unit* landed = onMap(20, 27, 0, 2, 3);
  Unit* flying = onMap(21, 27, 0, 6, 8);
  ASSERT_TRUE(landed && flying);
  EXPECT_TRUE(landed->getAirplaneComp()->isLanded());
  EXPECT_FALSE(flying->getAirplaneComp()->isLanded());
}

TEST_F(FactoryCreationTest, ATransporterWithCargoMovesOffATakenTileAndSkipsWhatItCannotCarry) {
  Unit* blocker = onMap(20, kTank, 0, 6, 8);
  ASSERT_NE(blocker, nullptr);
  const struct {
    const char* name;
    // Flat pairs of unit id and template id, so {121, kTank, 122, kInfantry} asks for two units.
    std::vector<int> cargo;
    int x;
    int y;
    std::vector<int> loaded;  // ids
  } cases[] = {
      {"free tile, carried", {101, kInfantry}, 4, 9, {101}},
      {"taken tile, carried", {111, kInfantry}, 6, 8, {111}},
      {"the skipped pair counts against the load", {121, kTank, 122, kInfantry}, 3, 10, {}},
      {"only the load is examined", {131, kInfantry, 132, kInfantry}, 2, 10, {131}},
  };
  int id = 100;
  for (const auto& c : cases) {
    Unit* truck = factory()->createPlayerUnitsWithinTransporter(c.cargo, id, kTruck, 0, c.x, c.y, 4);
    ASSERT_NE(truck, nullptr) << c.name;
    // The blocker holds (6, 8), so a truck sent there must end up on another tile, where stands()
    // still has to find it.
    const bool taken = c.x == 6 && c.y == 8;
    EXPECT_EQ(truck->getMapPositionX() == c.x && truck->getMapPositionY() == c.y, !taken) << c.name;
    EXPECT_TRUE(stands(truck, truck->getMapPositionX(), truck->getMapPositionY(), map())) << c.name;
    std::vector<int> loaded;
    for (Unit* cargo : truck->getTransportComp()->getLoadedUnits()) {
      loaded.push_back(cargo->getID());
      EXPECT_EQ(cargo->getTransportingUnit(), truck) << c.name;
      EXPECT_EQ(cargo->getSquadId(), 4) << c.name;
      EXPECT_EQ(Unit::getUnitByID(cargo->getID()), cargo) << c.name;
    }
    EXPECT_EQ(loaded, c.loaded) << c.name;
    // Truck ids run 100, 110, 120, 130, which leaves room for the cargo ids written in the table,
    // such as 111 and 112 for truck 110.
    id += 10;
  }
}

TEST_F(FactoryCreationTest, SpawnedUnitsFillAFriendlyTransporterThenTheFreeTilesAround) {
  Unit* truck = onMap(20, kTruck, 0, 6, 8);
  ASSERT_NE(truck, nullptr);
  // The truck on the centre tile has one place, so of three infantry the first boards it and the
  // other two go to different tiles at distance 1.
  const std::vector<Unit*> units = factory()->createPlayerUnitsWithUnitTemplate(3, kInfantry, 0, 6, 8, 2);
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0]->getTransportingUnit(), truck);
  EXPECT_EQ(truck->getTransportComp()->getLoadedUnits(), std::vector<Unit*>{units[0]});
  std::set<std::pair<int, int>> tiles;
  for (size_t i = 1; i < units.size(); ++i) {
    const int x = units[i]->getMapPositionX();
    const int y = units[i]->getMapPositionY();
    EXPECT_TRUE(stands(units[i], x, y, map())) << i;
    EXPECT_EQ(PathFinder::getDistance(6, 8, x, y), 1) << i;
    tiles.emplace(x, y);
  }
  EXPECT_EQ(tiles.size(), 2u) << "each on its own tile";
  // An enemy's transporter is no target: the unit goes beside it.
  const std::vector<Unit*> enemy = factory()->createPlayerUnitsWithUnitTemplate(1, kInfantry, 1, 6, 8, 0);
  ASSERT_EQ(enemy.size(), 1u);
  EXPECT_EQ(enemy[0]->getTransportingUnit(), nullptr);
}

TEST_F(FactoryCreationTest, SpawnedUnitsFadeInWhereTheWatchingPlayerSees) {
  clearFog(6, 8);
  const std::vector<Unit*> seen = factory()->createPlayerUnitsWithUnitTemplate(1, kTank, 1, 6, 8, 0);
  // Confirms the premise before the spawn: without fog on (12, 10), the unit there would have no
  // reason to start hidden.
  ASSERT_TRUE(map()->getTile(12, 10)->getHasFogOfWar(player(0), nullptr));
  const std::vector<Unit*> unseen = factory()->createPlayerUnitsWithUnitTemplate(1, kTank, 1, 12, 10, 0);
  // Far from the others: its sight lifts the fog around it.
  const std::vector<Unit*> own = factory()->createPlayerUnitsWithUnitTemplate(1, kTank, 0, 0, 0, 0);
  // Guards the [0] accesses below, since a refused batch comes back empty.
  ASSERT_TRUE(seen.size() == 1 && unseen.size() == 1 && own.size() == 1);
  EXPECT_FALSE(seen[0]->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_TRUE(unseen[0]->getIsHiddenBy(HIDDEN_BY_FOG));
  EXPECT_FALSE(own[0]->getIsHiddenBy(HIDDEN_BY_FOG)) << "the owner is on turn";
}

TEST_F(FactoryCreationTest, AFullMapEndsTheFreeTileSearch) {
  Unit* blocker = onMap(20, kTank, 0, 6, 8);
  ASSERT_NE(blocker, nullptr);
  std::vector<HexTile*> filled;
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      HexTile* tile = map()->getTile(x, y);
      if (tile->hasUnits()) continue;
      // The one blocker is entered on every empty tile, which fills the map without spawning a
      // unit for each. Tiles that already hold units are skipped, so the list names just those
      // entries the test has to undo.
      tile->addUnit(blocker);
      filled.push_back(tile);
    }
  }
  dftest::LogCapture log;
  // With no tile left the search has to end and give up: null from the transporter call, an empty
  // vector from the batch call.
  EXPECT_EQ(factory()->createPlayerUnitsWithinTransporter({}, 30, kTruck, 0, 6, 8, 0), nullptr);
  EXPECT_TRUE(factory()->createPlayerUnitsWithUnitTemplate(2, kTank, 0, 6, 8, 0).empty());
  EXPECT_TRUE(log.contains("no free tile"));
  // Takes back the borrowed entries, so these tiles do not go on pointing at a unit that does not
  // stand there.
  for (HexTile* tile : filled) tile->removeUnit(blocker);
}

TEST_F(FactoryCreationTest, DestroyingACarriedUnitWithNoOtherOwnerIsSafe) {
  Unit* truck = factory()->createPlayerUnitsWithinTransporter({41, kInfantry}, 40, kTruck, 0, 4, 9, 0);
  ASSERT_NE(truck, nullptr);
  Unit* cargo = Unit::getUnitByID(41);
  ASSERT_NE(cargo, nullptr);
  // As when its player has let go of it: the registry holds the carried unit alone.
  player(0)->removeUnit(cargo, false);
  // Autoreleased objects keep a reference until the pool is cleared. Clearing it here makes the
  // count below show real owners, leaving the registry's single reference.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  ASSERT_EQ(cargo->getReferenceCount(), 1u);
  factory()->destroyUnit(cargo);
  EXPECT_EQ(Unit::getUnitByID(41), nullptr);
  // The unit is read after its last owner has let go, so destroyUnit must keep it alive past its
  // own return. The pool is cleared again only after this read and after the queued events have
  // gone out.
  EXPECT_TRUE(cargo->isDestroied());
  drainEvents();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();

  Unit* second = factory()->createPlayerUnitWithUnitTemplate(42, kInfantry, 0, -1, -1, 0, 40, -1);
  ASSERT_NE(second, nullptr);
  player(0)->removeUnit(second, false);
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  ASSERT_EQ(second->getReferenceCount(), 1u);
  // The same situation through removeUnit. From here on the unit is looked up by id and the
  // pointer is not used again.
  factory()->removeUnit(second, true);
  EXPECT_EQ(Unit::getUnitByID(42), nullptr);
  drainEvents();
}

TEST_F(FactoryCreationTest, RemovingAUnitTakesItOffItsTile) {
  Unit* tank = onMap(20, kTank, 0, 6, 8);
  ASSERT_NE(tank, nullptr);
  factory()->removeUnit(tank, false);
  EXPECT_FALSE(map()->getTile(6, 8)->hasUnit(tank));
  // A removed unit gives up its coordinates as well as its place on the tile, and -1 is the value
  // for no position.
  EXPECT_EQ(tank->getMapPositionX(), -1);
  EXPECT_EQ(Unit::getUnitByID(20), nullptr);
  // A null unit must be accepted and ignored.
  factory()->removeUnit(nullptr, true);
}

}  // namespace
