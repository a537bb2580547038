/*
 * Checks how a unit's sight component claims map tiles, counts viewers per player and shades the
 * fog on tiles it lets go. Each test makes a unit through the fixture, drives the component mostly
 * by scheduling tasks on that unit, then reads the outcome back from the tiles. Making the unit
 * claims nothing by itself; a task such as TASK_NEW_TURN or TASK_UNIT_ASSEMBLED has to arrive
 * first.
 */
#include <gtest/gtest.h>

#include "Attach.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "TestPlayer.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/logic/CalculateSightRange.h"
#include "gameobjects/units/Unit.h"

namespace {

using lines::kFighter;
using lines::kTank;

class SightRange : public lines::LinesWorld {
 protected:
  // A tank of player 0 at (5, 5) with its sight component, not yet looking.
  Unit* viewer(int templateId = kTank, int x = 5, int y = 5) {
    Unit* unit = makeUnit(templateId, 0, x, y);
    // Every call overwrites sight_, so after a second viewer is made seenTiles() reports that
    // one's tiles and no longer the first one's.
    sight_ = logic::attach<CalculateSightRange>(unit, -1);
    return unit;
  }
  std::vector<HexTile*> seenTiles() const {
    std::vector<HexTile*> tiles;
    for (cocos2d::Ref* entry : *sight_->getSightTiles()) tiles.push_back(static_cast<HexTile*>(entry));
    return tiles;
  }
  // Gives 0 both for a tile without a fog cell or first vertex and for a real opacity of 0, so the
  // tests assert that getFogTile() is set before they rely on the value.
  static uint8_t alphaOf(HexTile* tile) {
    FogOfWarTile* cell = tile->getFogTile();
    return cell && cell->getFogVertex(0) ? cell->getFogVertex(0)->getSmokeOpacity() : 0;
  }

  CalculateSightRange* sight_ = nullptr;
};

TEST_F(SightRange, OnlyAUnitCarriesItAndItPublishesItsTiles) {
  GameObject* object = GameObject::createWithContext(context());
  EXPECT_EQ(ObjectComponent::createComponentForObject<CalculateSightRange>(object, -1, nullptr, 0), nullptr);
  Unit* unit = viewer();
  // Compares pointers, not contents: the context entry is the component's own container.
  EXPECT_EQ(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_SIGHTRANGE), sight_->getSightTiles());
}

TEST_F(SightRange, AssembledUnitSeesItsOwnTileFirstAndCountsOnEveryTileItSees) {
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, 1, 0));
  EXPECT_TRUE(seenTiles().empty()) << "a unit made inside a transporter sees nothing";

  unit->scheduleTask(TaskData(TASK_UNIT_ASSEMBLED, 0, 0));
  // A hex disc of radius r holds 1 + 3r(r + 1) tiles, for r = 3 that is 1 + 6 + 12 + 18 = 37.
  const std::vector<HexTile*> tiles = seenTiles();
  ASSERT_FALSE(tiles.empty());
  EXPECT_EQ(tiles.front(), tile(5, 5));
  // Sight 3 on open sand: the whole disc of radius 3.
  EXPECT_EQ(tiles.size(), 37u);
  for (HexTile* seen : tiles) {
    EXPECT_EQ(seen->getSightCount(player(0)), 1);
    EXPECT_TRUE(seen->isSeenByUnit(unit));
    EXPECT_TRUE(seen->isDiscoveredBy(player(0)));
  }
  // Four columns from the unit, one past its sight of 3.
  EXPECT_EQ(tile(9, 5)->getSightCount(player(0)), 0);
  ASSERT_NE(tile(5, 5)->getFogTile(), nullptr);
  EXPECT_EQ(alphaOf(tile(5, 5)), CalculateSightRange::kOwnTileAlpha);
}

TEST_F(SightRange, MovingReleasesTheOldTilesAndRefogsThem) {
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  // The move is done by hand in three steps: off the old tile, new position, onto the new tile.
  // TASK_ENTERED_TILE comes last because the recomputation starts from where the unit stands by
  // then.
  tile(5, 5)->removeUnit(unit);
  unit->setMapPosition(9, 5);
  tile(9, 5)->addUnit(unit);
  unit->scheduleTask(TaskData(TASK_ENTERED_TILE));
  // In this row sight 3 covers x = 2 to 8 from the old place and x = 6 to 12 from the new one. So
  // (2, 5) is let go, (7, 5) lies in both spans and (12, 5) is newly seen.
  EXPECT_EQ(tile(2, 5)->getSightCount(player(0)), 0);
  EXPECT_FALSE(tile(2, 5)->isSeenByUnit(unit));
  // Discovery outlasts sight: the count falls back to 0 while the discovered flag stays set.
  EXPECT_TRUE(tile(2, 5)->isDiscoveredBy(player(0)));
  ASSERT_NE(tile(2, 5)->getFogTile(), nullptr);
  EXPECT_EQ(alphaOf(tile(2, 5)), CalculateSightRange::kFoggedAlpha);
  EXPECT_EQ(tile(7, 5)->getSightCount(player(0)), 1) << "seen before and after: still one viewer";
  EXPECT_EQ(tile(12, 5)->getSightCount(player(0)), 1);
}

TEST_F(SightRange, CarriedOffMapOrDeadUnitsOnlyReleaseTheirTiles) {
  // Situation 0 is carried, 1 is off the map, 2 is dead. Each pass starts in its own column, x =
  // 4, 5 and 6, because the units of earlier passes are not destroyed.
  for (int situation = 0; situation < 3; ++situation) {
    Unit* unit = viewer(kTank, 4 + situation, 5);
    unit->scheduleTask(TaskData(TASK_NEW_TURN));
    ASSERT_FALSE(seenTiles().empty());
    if (situation == 0) {
      load(makeUnit(lines::kBunker, 1, 12, 8), unit);
    } else if (situation == 1) {
      unit->setMapPosition(-1, -1);
    } else {
      unit->setCurrentHealth(0, false);
    }
    EXPECT_FALSE(sight_->isOnMap());
    // The recomputation still gives the old tiles back but claims no new ones.
    unit->scheduleTask(TaskData(TASK_NEW_TURN));
    EXPECT_TRUE(seenTiles().empty()) << "situation " << situation;
    EXPECT_EQ(tile(4 + situation, 4)->getSightCount(player(0)), 0);
  }
}

TEST_F(SightRange, TilesWithoutAFogCellAreCountedButNotShaded) {
  // As before the fog layer is built.
  tile(5, 5)->setFogTile(nullptr);
  tile(6, 5)->setFogTile(nullptr);
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  // Claiming and releasing both have to cope with the missing cells: the new turn claims the two
  // tiles, the destruction lets them go.
  unit->scheduleTask(TaskData(TASK_UNIT_DESTROYED));
  EXPECT_EQ(tile(6, 5)->getSightCount(player(0)), 0);
  EXPECT_TRUE(tile(6, 5)->isDiscoveredBy(player(0)));
}

TEST_F(SightRange, ADestroyedUnitRefogsWhatItSaw) {
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  unit->scheduleTask(TaskData(TASK_UNIT_DESTROYED));
  EXPECT_TRUE(seenTiles().empty());
  EXPECT_EQ(tile(5, 5)->getSightCount(player(0)), 0);
  EXPECT_EQ(tile(7, 5)->getSightCount(player(0)), 0);
  EXPECT_FALSE(tile(7, 5)->isSeenByUnit(unit));
}

// With param1 0 the component only adds to the counts and relies on the map having zeroed them;
// with param1 1 it takes its own share back first.
TEST_F(SightRange, FogChangedRecomputesWithoutRefogOnlyAfterTheMapsRecount) {
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  // A full recount resets the counts and then asks every unit with param1 0.
  map()->recalculateFogOfWar();
  EXPECT_EQ(tile(7, 5)->getSightCount(player(0)), 1);
  EXPECT_EQ(seenTiles().size(), 37u);
  // Param1 1 re-fogs first, so the count stays one.
  unit->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 1, 0));
  EXPECT_EQ(tile(7, 5)->getSightCount(player(0)), 1);
  // Param1 0 without the reset counts the unit twice: it never re-fogged.
  unit->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 0, 0));
  EXPECT_EQ(tile(7, 5)->getSightCount(player(0)), 2);
}

TEST_F(SightRange, SightBelowZeroDoesNotSeeItsOwnTile) {
  // Sight is read from the unit table at each recomputation, so the same unit goes from blind at
  // -1 to seeing one tile at 0 without being rebuilt.
  dunefront::sUnitData[kTank].sightRange = -1;
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  EXPECT_TRUE(seenTiles().empty());
  EXPECT_EQ(tile(5, 5)->getSightCount(player(0)), 0);

  dunefront::sUnitData[kTank].sightRange = 0;
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  ASSERT_EQ(seenTiles().size(), 1u);
  EXPECT_EQ(seenTiles().front(), tile(5, 5));
}

TEST_F(SightRange, TerrainModifierCountsForGroundUnitsButNotForAircraft) {
  buildWithTerrain(5, 5, 2);  // dunes: sight + 1
  Unit* tank = viewer();
  tank->scheduleTask(TaskData(TASK_NEW_TURN));
  // Radius 4 adds a ring of 24 tiles to the 37 of radius 3.
  EXPECT_EQ(seenTiles().size(), 61u) << "sight 3 + 1";

  // Stands on the same dune tile. If the modifier counted here, sight 5 would give a disc of 91
  // tiles.
  Unit* plane = viewer(kFighter, 5, 5);
  plane->scheduleTask(TaskData(TASK_NEW_TURN));
  EXPECT_EQ(seenTiles().size(), 61u) << "sight 4, no modifier";
}

TEST_F(SightRange, AfterAnOwnerChangeTheOldOwnersCountsFallAndTheNewOwnersRise) {
  Unit* unit = viewer();
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  // When the next task arrives the unit already belongs to player 1, yet its old tiles must be
  // given back in player 0's name, or that count would stay at 1.
  unit->setPlayer(player(1));
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  for (HexTile* seen : seenTiles()) {
    EXPECT_EQ(seen->getSightCount(player(0)), 0);
    EXPECT_EQ(seen->getSightCount(player(1)), 1);
  }
}

TEST_F(SightRange, TheUpdateAnnouncesItselfToTheWeapons) {
  Unit* unit = viewer();
  struct Probe : public cocos2d::Ref, public ITaskHandler {
    int count = 0;
    int getPriority() override { return 5; }
    void handleTask(const TaskData&) override { ++count; }
  };
  auto* probe = new Probe();
  unit->addTaskHandler(TASK_FOG_UPDATED_BY_SIGHT, probe);
  unit->scheduleTask(TaskData(TASK_UNIT_DESTROYED));
  unit->scheduleTask(TaskData(TASK_NEW_TURN));
  EXPECT_EQ(probe->count, 2);
  // The probe comes off the unit before the test drops its own reference, so the unit is not left
  // with a pointer to a freed handler.
  unit->removeTaskHandler(probe);
  probe->release();
}

}  // namespace
