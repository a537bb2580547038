#include <gtest/gtest.h>

#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PathWorld.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"

namespace pathtest {
namespace {

class ShippedLevelPathTest : public PathWorld {};

TEST_F(ShippedLevelPathTest, HeadquartersToHeadquartersIsFoundMarkedAndUnmarked) {
  enterMap();
  for (Unit* unit : placeLevelUnits()) {
    if (unit->getAirplaneComp() == nullptr) unit->setLayer(HexMap::LAYER_GROUND_UNITS);
  }
  // The two headquarters stand at (1, 6) and (14, 6); an infantry of side 0 walks from the first
  // to beside the second, as a computer player plans from its base.
  Unit* walker = place(kInfantry, 0, -1, -1);
  Path* path = Path::createPathWithStartTileToTargetTile(walker, 1, 6, 14, 6, false, nullptr, true);
  ASSERT_TRUE(path->getHasPath());
  ASSERT_GT(path->getPathSize(), 0);
  HexTile* end = path->getTargetTile();
  EXPECT_EQ(PathFinder::getDistance(end->getMapPositionX(), end->getMapPositionY(), 14, 6), 1);
  EXPECT_GE(path->getPathCost(), path->getPathSize());

  path->markPath();
  for (int i = 0; i < path->getPathSize(); ++i) EXPECT_EQ(markerOf(path->getTileAt(i)), "step") << i;
  path->unmarkPath();
  int left = 0;
  for (int x = 0; x < map()->getMapWidth(); ++x) {
    for (int y = 0; y < map()->getMapHeight(); ++y) {
      if (!markerOf(map()->getTile(x, y)).empty()) ++left;
    }
  }
  EXPECT_EQ(left, 0);

  // The exact path to a free tile beside the enemy headquarters shows its goal, and taking the
  // path down removes it again.
  Path* exact = Path::createPathWithStartTileToTargetTile(walker, 1, 6, end->getMapPositionX(), end->getMapPositionY(),
                                                          true, nullptr, true);
  ASSERT_TRUE(exact->getHasPath());
  EXPECT_EQ(exact->getPathCost(), path->getPathCost());
  exact->markPath();
  EXPECT_EQ(markerOf(end), "goal");
  exact->unmarkPath();
  EXPECT_EQ(markerOf(end), "");
}

}  // namespace
}  // namespace pathtest
