#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PathWorld.h"
#include "TestAirplane.h"
#include "TestPlayer.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace pathtest {
namespace {

using Coords = std::vector<std::pair<int, int>>;

Coords tilesOf(const Path* path) {
  Coords out;
  for (int i = 0; i < path->getPathSize(); ++i) {
    out.emplace_back(path->getTileAt(i)->getMapPositionX(), path->getTileAt(i)->getMapPositionY());
  }
  return out;
}

class PathTest : public PathWorld {
 protected:
  Path* exact(Unit* unit, int x, int y) {
    return Path::createPathToTargetTile(unit, x, y, true, false, false, 1, false);
  }
  Path* near(Unit* unit, int x, int y, int radius) {
    return Path::createPathToTargetTile(unit, x, y, false, false, false, radius, false);
  }
  // Terrain costs of the template for this test's tables.
  void setCost(int templateId, int terrain, int cost) {
    auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(templateId));
    data->movementData.front().movementCosts[static_cast<size_t>(terrain)] = cost;
  }
};

TEST_F(PathTest, ExactPathToTheStartHasNoTilesAndMarksNothing) {
  usePlainMap(3, 3);
  Unit* unit = place(kInfantry, 0, 1, 1);
  Path* path = exact(unit, 1, 1);
  EXPECT_TRUE(path->getHasPath());
  EXPECT_EQ(path->getPathSize(), 0);
  EXPECT_EQ(path->getPathCost(), 0);
  EXPECT_EQ(path->front(), nullptr);
  EXPECT_EQ(path->getPathData(), nullptr);
  EXPECT_EQ(path->getTargetTile(), nullptr);
  EXPECT_FALSE(path->getHasUnitAtTarget());
  path->markPath();
  EXPECT_TRUE(path->getIsMarked());
  EXPECT_EQ(markerOf(map()->getTile(1, 1)), "");
}

TEST_F(PathTest, ExactPathStoresTheStepsAndTheirCost) {
  useTinyMap({{kSand, kSand, kDunes, kSand}});
  Unit* unit = place(kInfantry, 0, 0, 0);
  Path* path = exact(unit, 3, 0);
  ASSERT_TRUE(path->getHasPath());
  EXPECT_EQ(tilesOf(path), (Coords{{1, 0}, {2, 0}, {3, 0}}));
  // Sand 1, dunes 1 + 1 to enter, sand 1.
  EXPECT_EQ(path->getPathCost(), 4);
  EXPECT_FALSE(path->getEndOccupied());
  EXPECT_EQ(path->getTargetTile(), map()->getTile(3, 0));
  EXPECT_EQ(path->getUnit(), unit);

  useTinyMap({{kSand, kWater}});
  Unit* blocked = place(kInfantry, 0, 0, 0);
  Path* none = exact(blocked, 1, 0);
  EXPECT_FALSE(none->getHasPath());
  EXPECT_EQ(none->getPathSize(), 0);
  EXPECT_EQ(none->getPathCost(), 0);
}

TEST_F(PathTest, NearTargetModeWithoutRadiusIsEmpty) {
  usePlainMap(5, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  for (int radius : {0, -1}) {
    Path* path = near(unit, 3, 0, radius);
    EXPECT_FALSE(path->getHasPath());
    EXPECT_EQ(path->getPathSize(), 0);
  }
}

TEST_F(PathTest, NearTargetModeChoosesByCostThenSizeThenOrder) {
  // Target (4, 1), held by an enemy. Candidates: the target (refused), then row 1 left to
  // right: (3, 1) costs 3 from (0, 1); then (3, 2)/(3, 0)/(4, 2)/(4, 0) cost more.
  usePlainMap(6, 3);
  Unit* unit = place(kAllTerrain, 0, 0, 1);
  place(kEnemyInfantry, 1, 4, 1);
  Path* path = near(unit, 4, 1, 1);
  ASSERT_TRUE(path->getHasPath());
  EXPECT_TRUE(path->getEndOccupied());
  EXPECT_EQ(path->getTargetTile(), map()->getTile(3, 1));
  EXPECT_EQ(path->getPathCost(), 3);

  // Cost comes first: beside a free target the neighbour nearer the start wins over the target.
  Path* free = near(unit, 2, 1, 1);
  EXPECT_EQ(free->getTargetTile(), map()->getTile(1, 1));
  // A start within the radius is itself a candidate without steps, and nothing beats cost 0.
  Path* stay = near(unit, 1, 1, 1);
  EXPECT_TRUE(stay->getHasPath());
  EXPECT_EQ(stay->getPathSize(), 0);

  // Equal costs: dunes at (3, 1) cost 1 + 1 there, so (3, 1) costs 4 like (3, 2) and (3, 0),
  // which need one more tile each; the row tile keeps the fewer tiles. Between (3, 2) and
  // (3, 0), full ties keep the earlier candidate, (3, 2).
  useTinyMap({{kSand, kSand, kSand, kSand, kSand, kSand},
              {kSand, kSand, kSand, kRocks, kSand, kSand},
              {kSand, kSand, kSand, kSand, kSand, kSand}});
  setCost(kAllTerrain, kRocks, 2);
  Unit* again = place(kAllTerrain, 0, 0, 1);
  place(kEnemyInfantry, 1, 4, 1);
  Path* tie = near(again, 4, 1, 1);
  ASSERT_TRUE(tie->getHasPath());
  EXPECT_EQ(tie->getPathCost(), 4);
  EXPECT_EQ(tie->getTargetTile(), map()->getTile(3, 1));
  EXPECT_EQ(tie->getPathSize(), 3);
}

TEST_F(PathTest, NearTargetCandidatesAtTheSentinelCostNeverWin) {
  usePlainMap(4, 1);
  setCost(kAllTerrain, kSand, 5000);
  Unit* unit = place(kAllTerrain, 0, 0, 0);
  // Every candidate around (3, 0) costs 10000 or more.
  Path* path = near(unit, 3, 0, 1);
  EXPECT_FALSE(path->getHasPath());
  EXPECT_EQ(path->getPathSize(), 0);
  EXPECT_EQ(path->getPathCost(), 0);
}

TEST_F(PathTest, MarkingShowsStepsAndTheGoalAndUnmarkingRemovesThem) {
  enterMap();
  usePlainMap(5, 1);
  enterMap();
  Unit* unit = place(kInfantry, 0, 0, 0);
  Path* path = exact(unit, 3, 0);
  path->markPath();
  EXPECT_EQ(markerOf(map()->getTile(1, 0)), "step");
  EXPECT_EQ(markerOf(map()->getTile(2, 0)), "step");
  EXPECT_EQ(markerOf(map()->getTile(3, 0)), "goal");
  EXPECT_EQ(map()->getTile(3, 0)->getPathCost(), 3);
  path->markPath();
  path->unmarkPath();
  EXPECT_FALSE(path->getIsMarked());
  for (int x = 0; x < 5; ++x) EXPECT_EQ(markerOf(map()->getTile(x, 0)), "") << x;
}

TEST_F(PathTest, PopFrontAndPopBackKeepCostEndAndMarkersConsistent) {
  usePlainMap(6, 1);
  enterMap();
  Unit* unit = place(kInfantry, 0, 0, 0);
  place(kInfantry, 0, 3, 0);
  Path* path = Path::createPathToTargetTile(unit, 4, 0, true, false, true, 1, false);
  ASSERT_TRUE(path->getHasPath());
  ASSERT_EQ(path->getPathSize(), 4);
  path->markPath();

  path->popFront();
  EXPECT_EQ(markerOf(map()->getTile(1, 0)), "");
  EXPECT_EQ(path->front(), map()->getTile(2, 0));
  EXPECT_EQ(path->getPathCost(), 4);

  // Dropping (4, 0) leaves (3, 0), which holds a unit: the end is occupied and shown as a step.
  path->popBack();
  EXPECT_EQ(path->getPathCost(), 3);
  EXPECT_TRUE(path->getEndOccupied());
  EXPECT_EQ(markerOf(map()->getTile(4, 0)), "");
  EXPECT_EQ(markerOf(map()->getTile(3, 0)), "step");
  // Dropping (3, 0) makes (2, 0) the free goal.
  path->popBack();
  EXPECT_FALSE(path->getEndOccupied());
  EXPECT_EQ(markerOf(map()->getTile(2, 0)), "goal");
  EXPECT_EQ(markerOf(map()->getTile(3, 0)), "");

  path->unmarkPath();
  for (int x = 0; x < 6; ++x) EXPECT_EQ(markerOf(map()->getTile(x, 0)), "") << x;

  path->popFront();
  EXPECT_EQ(path->getPathSize(), 0);
  EXPECT_EQ(path->front(), nullptr);
  path->popFront();
  EXPECT_EQ(path->getPathSize(), 0);
  EXPECT_EQ(path->getTileAt(0), nullptr);
  EXPECT_EQ(path->getTileAt(-1), nullptr);
}

TEST_F(PathTest, PopBackOfAOneTilePathLeavesNoPath) {
  usePlainMap(3, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  Path* path = exact(unit, 1, 0);
  ASSERT_EQ(path->getPathSize(), 1);
  path->popBack();
  EXPECT_FALSE(path->getHasPath());
  EXPECT_EQ(path->getPathSize(), 0);
  EXPECT_EQ(path->getPathCost(), 0);
  EXPECT_EQ(path->getTargetTile(), nullptr);
  path->popBack();
  EXPECT_EQ(path->getPathCost(), 0);
}

TEST_F(PathTest, EmptyPathGrowsTileByTile) {
  useTinyMap({{kSand, kDunes, kSand}});
  Unit* unit = place(kInfantry, 0, 0, 0);
  Path* path = Path::createEmptyPath(unit);
  EXPECT_FALSE(path->getHasPath());
  path->addTile(1, 0);
  path->addTile(2, 0);
  path->addTile(7, 7);
  EXPECT_TRUE(path->getHasPath());
  EXPECT_EQ(tilesOf(path), (Coords{{1, 0}, {2, 0}}));
  // Terrain costs alone: dunes 1, sand 1.
  EXPECT_EQ(path->getPathCost(), 2);
  EXPECT_FALSE(path->getEndOccupied());
}

TEST_F(PathTest, DangerGoalOnADetectedEnemyMine) {
  usePlainMap(4, 1);
  enterMap();
  Unit* unit = place(kInfantry, 0, 0, 0);
  mine(1, 2, 0, true);
  Path* path = exact(unit, 2, 0);
  ASSERT_TRUE(path->getHasPath());
  path->markPath();
  EXPECT_EQ(markerOf(map()->getTile(2, 0)), "danger");
  path->unmarkPath();
  EXPECT_EQ(markerOf(map()->getTile(2, 0)), "");
}

class AirplaneWarningTest : public PathTest {
 protected:
  // A fighter of 5 maximum action points with 3 left and one airborne turn, its nearest airfield
  // at (0, 0), on a 12-tile row.
  Unit* fighter(int playerIndex, int turnsLeft) {
    usePlainMap(12, 1);
    const_cast<dunefront::UnitData*>(dunefront::UnitData::get(kFighter))->maxActionPoints = 5;
    Unit* unit = place(kFighter, playerIndex, 0, 0);
    auto* plane = ObjectComponent::createComponentForObject<battlefield::TestAirplane>(unit, 0, "test_airplane", 0);
    unit->addObjectComponent(plane);
    unit->setAirplaneComp(plane);
    plane->takeOff();
    plane->setTurnsLeft(turnsLeft);
    plane->setAirfield(map()->getTile(0, 0));
    unit->setCurrentActionPoints(3);
    return unit;
  }
  Coords warned() {
    Coords out;
    for (int x = 0; x < 12; ++x) {
      if (map()->getTile(x, 0)->getWarnPlane()) out.emplace_back(x, 0);
    }
    return out;
  }
};

TEST_F(AirplaneWarningTest, FirstTileBeyondTheReachIsWarned) {
  // tiles[j] = (j + 1, 0) lies j + 1 from the airfield; the reach is 7 - j: j = 3 is the first.
  Unit* unit = fighter(0, 1);
  exact(unit, 9, 0);
  EXPECT_EQ(warned(), (Coords{{4, 0}}));
}

TEST_F(AirplaneWarningTest, OccupiedTileWarnsTheNearestFreeTileBefore) {
  Unit* unit = fighter(0, 1);
  // A landed friendly aircraft does not block the flight but stands on (4, 0).
  Unit* parked = place(kInfantry, 0, 4, 0);
  (void)parked;
  Path* path = Path::createPathToTargetTile(unit, 9, 0, true, false, true, 1, false);
  ASSERT_TRUE(path->getHasPath());
  EXPECT_EQ(warned(), (Coords{{3, 0}}));
}

TEST_F(AirplaneWarningTest, NoWarningForComputerPlayersOrUnlimitedTurns) {
  Unit* unit = fighter(0, -1);
  exact(unit, 9, 0);
  EXPECT_TRUE(warned().empty());

  Unit* ai = fighter(1, 1);
  player(1)->setIsAI(true);
  exact(ai, 9, 0);
  player(1)->setIsAI(false);
  EXPECT_TRUE(warned().empty());
}

TEST_F(AirplaneWarningTest, ANewPathClearsTheWarningsOfItsTiles) {
  Unit* unit = fighter(0, 1);
  exact(unit, 9, 0);
  ASSERT_EQ(warned(), (Coords{{4, 0}}));
  unit->getAirplaneComp()->setTurnsLeft(-1);
  exact(unit, 9, 0);
  EXPECT_TRUE(warned().empty());
}

class NearestAirfieldTest : public PathTest {};

TEST_F(NearestAirfieldTest, NearestLandingTileOfAFriendlyBase) {
  // Two bases of side 0 with landing tiles at (1, 0), (6, 0) and (9, 0), one of side 1 at (4, 0).
  usePlainMap(12, 1);
  Unit* plane = place(kFighter, 0, 5, 0);
  Unit* own = place(kHq, 0, 0, 0);
  Unit* other = place(kHq, 0, 11, 0);
  Unit* enemy = place(62, 1, 3, 0);
  ASSERT_TRUE(own->isBase() && own->getSupplyComp() != nullptr);
  own->getSupplyComp()->addLandingTile(map()->getTile(1, 0));
  own->getSupplyComp()->addLandingTile(map()->getTile(6, 0));
  other->getSupplyComp()->addLandingTile(map()->getTile(9, 0));
  enemy->getSupplyComp()->addLandingTile(map()->getTile(4, 0));
  AirplaneComponent* air = plane->getAirplaneComp();
  EXPECT_EQ(air->calculateNearestFriendlyAirfield(nullptr, true), map()->getTile(6, 0));
  EXPECT_EQ(air->calculateNearestFriendlyAirfield(map()->getTile(10, 0), true), map()->getTile(9, 0));
  // A unit on (6, 0) takes it out of the free ones, unless it is the aircraft itself.
  // (1, 0) and (9, 0) then lie 4 away; the first base in unit order keeps the tie.
  place(kInfantry, 0, 6, 0);
  EXPECT_EQ(air->calculateNearestFriendlyAirfield(nullptr, true), map()->getTile(1, 0));
  EXPECT_EQ(air->calculateNearestFriendlyAirfield(nullptr, false), map()->getTile(6, 0));
  EXPECT_EQ(air->calculateNearestFriendlyAirfield(map()->getTile(1, 0), true), map()->getTile(1, 0));
  // Side 1's aircraft only knows side 1's base; one without a side knows none.
  Unit* enemyPlane = place(kFighter, 1, 8, 0);
  EXPECT_EQ(enemyPlane->getAirplaneComp()->calculateNearestFriendlyAirfield(nullptr, false), map()->getTile(4, 0));
  Unit* stray = place(kFighter, -1, 8, 0);
  EXPECT_EQ(stray->getAirplaneComp()->calculateNearestFriendlyAirfield(nullptr, false), nullptr);
}

}  // namespace
}  // namespace pathtest
