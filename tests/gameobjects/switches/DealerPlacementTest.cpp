/*
 * Checks where a dealer lets a bought unit appear and what the camera does about it. The sea cases
 * build a small level with chosen water tiles, turn a truck into a boat through its movement costs
 * and compare the calculated tiles with an expected set. The camera cases shift the map until the
 * second reinforcement point lies at a chosen window position, then enter buy mode and follow the
 * map and the input block over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TinyLevelWorld.h"
#include "base/Director.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/units/Unit.h"

namespace switchtest {
namespace {

constexpr int kHq = 32;
// A truck made into a boat: it may enter water and nothing else.
constexpr int kBoat = kSupplyTruck;
constexpr Spot kHarbour{4, 4};

// One level and its expected offer: the tiles turned to water, the tiles that get an enemy tank,
// and the coordinates to be offered. The offer is a set, so the order in which the dealer finds
// tiles does not matter.
struct SeaCase {
  const char* name;
  std::vector<Spot> water;
  std::vector<Spot> occupied;
  std::set<std::pair<int, int>> offered;
};

// GoogleTest finds this by overload and prints the case's name; otherwise it would fall back to
// dumping the bytes of the struct.
void PrintTo(const SeaCase& c, std::ostream* out) { *out << c.name; }

class DealerSeaTilesTest : public TinyLevelWorld, public ::testing::WithParamInterface<SeaCase> {};

TEST_P(DealerSeaTilesTest, TheNearestRingWithWaterOffersItsFreeWater) {
  const SeaCase& c = GetParam();
  std::vector<std::pair<Spot, int>> terrain;
  for (const Spot& at : c.water) terrain.push_back({at, kWater});
  // Twelve columns leave room for (10, 4), six steps from the harbour, so that case is turned down
  // for its distance and not because the map ends.
  useLevel(12, 9, terrain);
  if (HasFatalFailure()) return;
  std::vector<int>& costs = dunefront::sUnitData[kBoat].movementData.front().movementCosts;
  // A cost of -1 bars the terrain. All of them are barred first and water is opened again at cost
  // 1, so land next to the harbour cannot slip into the offer.
  std::fill(costs.begin(), costs.end(), -1);
  costs[kWater] = 1;
  Unit* harbour = spawn(kHq, 0, kHarbour);
  ASSERT_NE(harbour->getDealerComp(), nullptr);
  for (const Spot& at : c.occupied) ASSERT_NE(makeUnit(kTank, 1, at.x, at.y), nullptr);

  harbour->getDealerComp()->calculateAvailableSeaUnitTiles(kBoat);
  std::set<std::pair<int, int>> offered;
  for (HexTile* tile : harbour->getDealerComp()->getAvailableTiles()) {
    offered.insert({tile->getMapPositionX(), tile->getMapPositionY()});
  }
  // In the occupied ring case water lies at distances 1 and 3 and a tank stands on the nearer
  // tile. The first ring has water, so the search ends there, and with its tile taken the offer is
  // empty.
  EXPECT_EQ(offered, c.offered);
}

// Along the harbour's row the hex distance is the column difference.
INSTANTIATE_TEST_SUITE_P(
    Rings, DealerSeaTilesTest,
    ::testing::Values(SeaCase{"NearestRingOnly", {{5, 4}, {6, 4}}, {}, {{5, 4}}},
                      SeaCase{"EveryWaterTileOfTheRingAndNoLand", {{2, 4}, {6, 4}}, {}, {{2, 4}, {6, 4}}},
                      SeaCase{"OccupiedWaterIsLeftOut", {{2, 4}, {6, 4}}, {{2, 4}}, {{6, 4}}},
                      SeaCase{"AnOccupiedRingStillStopsTheSearch", {{5, 4}, {7, 4}}, {{5, 4}}, {}},
                      SeaCase{"TheFifthRingCounts", {{9, 4}}, {}, {{9, 4}}},
                      SeaCase{"TheSixthRingDoesNot", {{10, 4}}, {}, {}}, SeaCase{"NoWater", {}, {}, {}}),
    [](const ::testing::TestParamInfo<SeaCase>& info) { return std::string(info.param.name); });

class DealerCameraTest : public SwitchWorld {
 protected:
  // Moves the map so that the tile lies at the window point.
  void putTileAt(HexTile* tile, const cocos2d::Vec2& window) {
    // Moves the map by the gap between wanted and present place: a tile seen at (100, 50) and
    // wanted at (300, 50) shifts the map by (200, 0).
    map()->setPosition(map()->getPosition() + (window - onWindow(tile)));
  }
  cocos2d::Vec2 onWindow(HexTile* tile) const { return map()->convertToWorldSpace(tile->getPosition()); }
};

TEST_F(DealerCameraTest, ASecondPointNearAWindowEdgeIsBroughtIntoViewBeforeTheOffer) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const float w = map()->getTileWidth();
  const float h = map()->getTileHeight();
  const cocos2d::Vec2 centre(win.width / 2, win.height / 2);
  struct Case {
    const char* where;
    cocos2d::Vec2 at;
    bool moves;
  };
  // The margins are two tiles wide and two tiles high on each side.
  const Case cases[] = {
      {"left", {1.5f * w, centre.y}, true},
      {"just inside on the left", {2.1f * w, centre.y}, false},
      {"right", {win.width - 1.5f * w, centre.y}, true},
      {"bottom", {centre.x, 1.5f * h}, true},
      {"top", {centre.x, win.height - 1.5f * h}, true},
      {"just inside at the top", {centre.x, win.height - 2.1f * h}, false},
      {"middle", centre, false},
  };
  Unit* hq = spawn(kHq, 0, Spot{3, 3});
  const Spot first{6, 6};
  const Spot second{7, 6};
  hq->getDealerComp()->setReinforcementPoints(first.x, first.y, second.x, second.y);
  HexTile* point = map()->getTile(second.x, second.y);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // An earlier case may have moved the camera, so the point is put in place anew each time,
    // before the start position is noted.
    putTileAt(point, c.at);
    const cocos2d::Vec2 start = map()->getPosition();
    hq->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DealerComponent::kBuyMode, kMgInfantry));
    ASSERT_EQ(hq->getDealerComp()->getAvailableTiles(), std::vector<HexTile*>{point});
    // The block count tells whether a camera move is running: 1 from the moment buy mode opens,
    // still 1 after 0.5 s, and back to 0 by 1.1 s.
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), c.moves ? 1 : 0) << "taps wait for the camera";
    stepSeconds(0.5f);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), c.moves ? 1 : 0);
    stepSeconds(0.6f);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0) << "and are taken again when it is there";
    if (c.moves) {
      // At least half the way to the middle is asked for rather than an exact hit.
      EXPECT_LT(onWindow(point).distance(centre), c.at.distance(centre) / 2) << "the point comes to the middle";
    } else {
      EXPECT_EQ(map()->getPosition(), start) << "the camera stays";
    }
    // Leaves buy mode so that the next case opens a new offer.
    hq->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, DealerComponent::kBuyMode));
  }
}

}  // namespace
}  // namespace switchtest
