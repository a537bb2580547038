// The spawn on the map of level 90001: the weighted draw of a random destination, the drive of
// the new unit, and the runs that place nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../units/ShippedTemplates.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "UnitWorld.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/SpawnAbility.h"
#include "gameobjects/units/Unit.h"

namespace {

using dunefront::Utility;
using namespace shipped;

constexpr int kSpawn = 500;

// Only counts the finishes. Tests compare the count before and after a run, which shows both a
// missing finish and a doubled one.
class Finishes : public IGameEventReceiver {
 public:
  void handleEvent(const Message&) override { ++count; }
  int count = 0;
};

class SpawnAbilityTest : public battlefield::UnitWorld {
 protected:
  // The one ability in the table has a different template for faction L than for the others, so a
  // test can tell which was chosen. A grow rate of 1 keeps the price at 100 for repeated runs, and
  // 1000 gold covers them all.
  void SetUp() override {
    UnitWorld::SetUp();
    saved_ = dunefront::sAbilityData;
    dunefront::sAbilityData.clear();
    dunefront::AbilityData r;
    r.id = kSpawn;
    r.type = dunefront::ABILITY_UNIT_SPAWN;
    r.cost = 100;
    r.costGrowRate = 1.0f;
    r.enabled = true;
    r.spawnUnitData.templateForL = kInfantry;
    r.spawnUnitData.templateForOthers = kSpotter;
    dunefront::sAbilityData.push_back(r);
    manager_ = GlobalAbilityManager::create(nullptr, nullptr);
    manager_->retain();
    spawn_ = dynamic_cast<SpawnAbility*>(manager_->getAbilityById(kSpawn));
    GameEventDispatcher::sharedInstance()->registerEventReceiver(&finishes_, EVENT_GLOBAL_ABILITY_FINISHED, 0);
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_STARTED, 0, 0));
    player(0)->addLocalGold(1000);
  }
  // The receiver is a member of the fixture, so it must be unregistered before it goes. The table
  // and the block count outlive the test and are put back by hand.
  void TearDown() override {
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(&finishes_);
    manager_->release();
    dunefront::sAbilityData = saved_;
    Utility::resetBlockCount();
    UnitWorld::TearDown();
  }
  // Sets all a run reads before it starts: the target, the template in parameter 1, the id for the
  // new unit in parameter 2 and player 0 in parameter 3. The template comes from the caller here,
  // so the choice by faction is not involved.
  void scriptRun(int templateId, HexTile* target) {
    spawn_->setTargetTile(target);
    spawn_->setParam1(templateId);
    spawn_->setParam2(Unit::getNextUnitID());
    spawn_->setParam3(0);
    spawn_->abilityStart();
  }

  std::vector<dunefront::AbilityData> saved_;
  GlobalAbilityManager* manager_ = nullptr;
  SpawnAbility* spawn_ = nullptr;
  Finishes finishes_;
};

TEST_F(SpawnAbilityTest, UnitStartsNextToTheTargetAndDrivesOntoIt) {
  ASSERT_NE(spawn_, nullptr);
  // Runs once without animation time and once at normal speed; the outcome must be the same.
  for (float speed : {0.0f, 1.0f}) {
    Utility::getApplicationContext()->setFloat("animation.speed", speed);
    // The unit of the first run still stands on (4, 4), so the second run takes (8, 4) to find its
    // target free.
    HexTile* target = map()->getTile(speed > 0 ? 8 : 4, 4);
    const int gold = player(0)->getCombinedGold();
    const int before = finishes_.count;
    scriptRun(kInfantry, target);
    Unit* unit = spawn_->getSpawnedUnit();
    ASSERT_NE(unit, nullptr) << speed;
    // Read before any frame is stepped, while the unit is still on the tile it was placed on.
    // After the drive this position would be the target itself.
    HexTile* start = map()->getTile(unit->getMapPositionX(), unit->getMapPositionY());
    EXPECT_TRUE(start->isNeighbourOf(target)) << speed;
    // The price is taken when the unit is placed, not when it arrives.
    EXPECT_EQ(player(0)->getCombinedGold(), gold - 100);
    stepSeconds(5.0f);
    drainEvents();
    EXPECT_EQ(finishes_.count, before + 1) << speed;
    EXPECT_EQ(unit->getMapPositionX(), target->getMapPositionX()) << speed;
    EXPECT_EQ(unit->getMapPositionY(), target->getMapPositionY()) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 0) << speed;
    // A stray skip after the run finishes nothing again.
    spawn_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    EXPECT_EQ(finishes_.count, before + 1) << speed;
    EXPECT_EQ(Utility::getUIBlockCount(), 0);
  }
}

// Two ways to place nothing, a refused template and a map without a valid tile. Both must still
// send their finish, or whoever waits for the run would hang, but neither may cost gold or count
// as a use.
TEST_F(SpawnAbilityTest, RunThatPlacesNoUnitChargesNothing) {
  const int gold = player(0)->getCombinedGold();
  // A template the factory refuses.
  scriptRun(9999, map()->getTile(4, 4));
  EXPECT_EQ(finishes_.count, 1);
  // Every tile category excluded: no tile of the map qualifies, and the search ends.
  std::vector<int> all;
  // The list runs from 0 up to and including the table size, so with 3 categories it holds 0, 1, 2
  // and 3. That covers ids counted from 0 as well as from 1.
  for (size_t i = 0; i < dunefront::sTileCategoryData.size() + 1; ++i) all.push_back(static_cast<int>(i));
  // Changes the table after the manager was created, so this run relies on the ability reading its
  // data from there at run time.
  dunefront::sAbilityData[0].targetTileList = all;
  scriptRun(kInfantry, map()->getTile(4, 4));
  EXPECT_EQ(finishes_.count, 2);
  // Also shows that no unit of an earlier run is still reported after a failed one.
  EXPECT_EQ(spawn_->getSpawnedUnit(), nullptr);
  EXPECT_EQ(player(0)->getCombinedGold(), gold);
  EXPECT_EQ(player(0)->getAbilityDataStore(kSpawn)->getuseCnt(), 0);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST_F(SpawnAbilityTest, TappedTileTwiceSpawnsTheFactionsTemplate) {
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  // An occupied tile sends the unit to a free tile within two of it.
  HexTile* occupied = map()->getTile(5, 5);
  ASSERT_NE(makeUnit(kTank, 1, 5, 5), nullptr);
  HexTile* free = map()->getTile(9, 3);
  // Each tile is tapped twice, first to select and then to spawn. The free tile must be reached
  // exactly, the one with the tank only approached.
  for (HexTile* tapped : {free, occupied}) {
    EXPECT_TRUE(spawn_->handleTargetSelection(tapped));
    EXPECT_TRUE(spawn_->handleTargetSelection(tapped));
    Unit* unit = spawn_->getSpawnedUnit();
    ASSERT_NE(unit, nullptr);
    const bool factionL = player(0)->getFactionSuffix() == "L";
    EXPECT_EQ(unit->getTemplateID(), factionL ? kInfantry : kSpotter);
    stepSeconds(5.0f);
    drainEvents();
    HexTile* end = map()->getTile(unit->getMapPositionX(), unit->getMapPositionY());
    if (tapped == free) {
      EXPECT_EQ(end, free);
    } else {
      // The end must lie within radius 2 of the tapped tile without being that tile, which the
      // tank still holds.
      EXPECT_NE(end, occupied);
      const std::vector<HexTile*> area = map()->getTilesInRadius(occupied, 2, false);
      EXPECT_NE(std::find(area.begin(), area.end(), end), area.end());
    }
    // The tapped tile is kept as the player chose it, even when the unit was sent to another one.
    EXPECT_EQ(spawn_->getTappedTile(), tapped);
    EXPECT_FALSE(spawn_->handleTargetSelection(nullptr));
  }
  EXPECT_EQ(finishes_.count, 2);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

}  // namespace
