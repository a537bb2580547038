/*
 * Tests how an engineer offers building sites, pays for a building from its supply load and
 * finishes the job, including hidden mines and replays. Entering the build mode with a template id
 * computes the available tiles, and a tap on one of them starts the build. Events are queued, so
 * tests call drainEvents before they count journal entries. Several tests also check that the
 * count of UI blocks is back at 0, since a build that leaves one behind would keep the interface
 * locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/AnimationCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"

namespace switchtest {
namespace {

constexpr int kEngineer = 8;
constexpr int kWire = 66;
constexpr int kMgNest = 68;
constexpr int kLandMine = 65;
constexpr Spot kSite{4, 4};

class BuilderComponentTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    if (HasFatalFailure()) return;
    // Comes after the base SetUp, which prepares the journal's world. Events outside this list are
    // not recorded, so a test that counts another one has to add it here.
    journal.listen({EVENT_BUILD_STARTED, EVENT_BUILDING_CREATED, EVENT_BUILD_FINISHED, EVENT_MINE_DETECTED});
  }
  Unit* engineer() {
    Unit* unit = spawn(kEngineer, 0, kSite);
    journal.watch(unit, "E", {});
    return unit;
  }
  static BuilderComponent* builderOf(Unit* unit) { return unit->getBuilderComp(); }
  static void enterBuildMode(Unit* unit, int templateId) {
    // The template id travels as the task's last argument, so entering the mode again with it
    // recomputes the sites for that building.
    unit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, BuilderComponent::kBuildMode, templateId));
  }
  // Sends the tile's coordinates to the builder as a map selection, instead of tapping a unit that
  // stands there.
  static void tap(Unit* unit, HexTile* tile) {
    unit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, tile->getMapPositionX(), tile->getMapPositionY()));
  }
  // Steps until the build's end is heard, skipping the animations after a few frames.
  void finishBuild(Unit* builder) {
    // Stops early once the end is heard. After four frames without it, the skip task below ends
    // the animations, so the test does not depend on their length.
    for (int i = 0; i < 4 && journal.count("event 147 0 0") == 0; ++i) {
      frame();
      drainEvents();
    }
    if (journal.count("event 147 0 0") == 0) builder->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    drainEvents();
  }
};

TEST_F(BuilderComponentTest, ABuildingWithoutTerrainIsNeverOffered) {
  Unit* unit = engineer();
  ASSERT_NE(builderOf(unit), nullptr);
  EXPECT_TRUE(builderOf(unit)->hasEnoughSpaceToDropUnit(kWire));
  // Edits the shared record after the spawn: the builder reads the terrain list when asked, and an
  // empty list means no tile at all rather than every tile.
  dunefront::sUnitData[kEngineer].builderData.front().buildings.front().tileCategories.clear();
  EXPECT_FALSE(builderOf(unit)->hasEnoughSpaceToDropUnit(kWire));
  EXPECT_TRUE(builderOf(unit)->getAvailableTiles().empty());
  // The price does not depend on the terrain, so it is still 2. A template missing from the
  // builder's list gives -1, which must not be taken for a cost.
  EXPECT_EQ(builderOf(unit)->getCost(kWire), 2);
  EXPECT_EQ(builderOf(unit)->getCost(kEngineer), -1);
}

TEST_F(BuilderComponentTest, ANeutralBuildingRemembersTheBuildersPlayer) {
  Unit* unit = engineer();
  // Read before the build, as the price is taken from the load as soon as the site is tapped.
  const int load = unit->getSupplyComp()->getCurrentSupplyLoad();
  enterBuildMode(unit, kWire);
  ASSERT_FALSE(builderOf(unit)->getAvailableTiles().empty());
  HexTile* tile = builderOf(unit)->getAvailableTiles().front();
  tap(unit, tile);
  // The building can be filed on the tile as an object or as another kind of unit, so both places
  // are tried.
  Unit* wire = tile->getFirstObjectUnit() ? tile->getFirstObjectUnit() : tile->getFirstAnyUnit();
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->getTemplateID(), kWire);
  EXPECT_EQ(wire->getPlayer(), nullptr);
  // The wire belongs to nobody, yet it keeps the id of the player whose engineer built it.
  EXPECT_EQ(wire->getLastPlayer(), 0);
  EXPECT_EQ(unit->getSupplyComp()->getCurrentSupplyLoad(), load - 2);
  drainEvents();
  EXPECT_EQ(journal.count("event 145 0 0"), 1);
  EXPECT_EQ(journal.startingWith("event 146").size(), 1u);
  finishBuild(unit);
  EXPECT_EQ(journal.count("event 147 0 0"), 1);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(BuilderComponentTest, AHiddenEnemyMineIsRevealedInsteadOfBuiltOn) {
  Unit* unit = engineer();
  enterBuildMode(unit, kMgNest);
  ASSERT_FALSE(builderOf(unit)->getAvailableTiles().empty());
  HexTile* tile = builderOf(unit)->getAvailableTiles().front();
  // Laid after the first computation, on a tile known to be a valid site. Entering the mode again
  // below makes the builder judge that tile with the mine present.
  Unit* mine = spawn(kLandMine, 1, Spot{tile->getMapPositionX(), tile->getMapPositionY()});
  ASSERT_EQ(tile->getMine(), mine);
  enterBuildMode(unit, kMgNest);
  ASSERT_NE(std::find(builderOf(unit)->getAvailableTiles().begin(), builderOf(unit)->getAvailableTiles().end(), tile),
            builderOf(unit)->getAvailableTiles().end())
      << "an undetected enemy mine does not keep the tile out";
  const int load = unit->getSupplyComp()->getCurrentSupplyLoad();
  tap(unit, tile);
  drainEvents();
  EXPECT_TRUE(mine->getMineComp()->isDetected());
  EXPECT_EQ(journal.startingWith("event 137").size(), 1u);
  EXPECT_EQ(journal.count("event 145 0 0"), 0) << "nothing is built";
  // Revealing the mine uses up the tap but costs no supplies.
  EXPECT_EQ(unit->getSupplyComp()->getCurrentSupplyLoad(), load);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  enterBuildMode(unit, kMgNest);
  EXPECT_EQ(std::find(builderOf(unit)->getAvailableTiles().begin(), builderOf(unit)->getAvailableTiles().end(), tile),
            builderOf(unit)->getAvailableTiles().end())
      << "a detected mine keeps it out";
}

TEST_F(BuilderComponentTest, AReplayedBuildUsesTheRecordedIdAndLeavesTheInputAlone) {
  Unit* unit = engineer();
  enterBuildMode(unit, kMgNest);
  HexTile* tile = builderOf(unit)->getAvailableTiles().front();
  // Well beyond the next id to be handed out, so a building found under this number must have
  // taken the recorded id and not the counter's.
  const int recorded = Unit::getNextUnitID() + 40;
  setReplaying(true);
  // Called directly, since a tap has no way to pass the recorded id.
  builderOf(unit)->handleTargetSelection(kMgNest, tile, recorded);
  ASSERT_NE(Unit::getUnitByID(recorded), nullptr);
  EXPECT_EQ(Unit::getUnitByID(recorded)->getTemplateID(), kMgNest);
  EXPECT_EQ(Unit::getUnitByID(recorded)->getPlayer(), static_cast<Player*>(player(0)));
  // A replay must neither claim a selection nor block the interface, as no player input lies
  // behind it. The block count is checked both during the build and after its end.
  EXPECT_EQ(unit->getContext()->get("selection.handled"), nullptr);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  drainEvents();
  EXPECT_EQ(journal.count("event 147 0 0"), 1);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  setReplaying(false);
}

TEST_F(BuilderComponentTest, WithoutItsAnimationsABuildEndsAtOnce) {
  // Removed from the shared cache before the build, so the builder finds no animation whose end it
  // could wait for.
  cocos2d::AnimationCache::getInstance()->removeAnimation("HammerTime");
  Unit* unit = engineer();
  enterBuildMode(unit, kMgNest);
  tap(unit, builderOf(unit)->getAvailableTiles().front());
  // No frame is run and no skip is sent, so the finish event must already have been queued by the
  // tap.
  drainEvents();
  EXPECT_FALSE(builderOf(unit)->getAnimationsPlaying());
  EXPECT_EQ(journal.count("event 147 0 0"), 1);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(BuilderComponentTest, ABuilderWithoutSupplyOffersNothing) {
  dftest::LogCapture log;
  // Cleared before the spawn, so the engineer is created without a store and has nothing to pay
  // from.
  dunefront::sUnitData[kEngineer].supplyData.clear();
  Unit* unit = engineer();
  ASSERT_EQ(unit->getSupplyComp(), nullptr);
  EXPECT_FALSE(builderOf(unit)->canBuildBuilding(kWire));
  EXPECT_FALSE(builderOf(unit)->hasEnoughSpaceToDropUnit(kWire));
  EXPECT_TRUE(log.contains("no supply load to pay from"));
}

TEST_F(BuilderComponentTest, ABuilderWhoseSupplyComesAfterItRaisesNoComplaint) {
  // Opened before the spawn, so a complaint raised while the components are being put together
  // would be caught too.
  dftest::LogCapture log;
  Unit* unit = engineer();
  ASSERT_NE(unit->getSupplyComp(), nullptr);
  EXPECT_TRUE(builderOf(unit)->canBuildBuilding(kWire));
  EXPECT_FALSE(log.contains("no supply load to pay from"));
}

}  // namespace
}  // namespace switchtest
