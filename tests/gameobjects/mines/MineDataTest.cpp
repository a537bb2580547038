/*
 * Checks that entries of the unit table agree with each other: the engineers' layer, detector,
 * store and disarm data against the land mine they refer to. It reads the loaded data directly and
 * places no unit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "2d/SpriteFrameCache.h"
#include "MineWorld.h"
#include "gamedata/UnitData.h"

namespace minestest {
namespace {

using MineData = MineWorld;

// The shipped table as the factory reads it: every mine layer can pay for and mark its mines, and
// every detector finds the mines the layers lay.
TEST_F(MineData, TheShippedEngineersLayPayForAndFindTheShippedLandMine) {
  auto* frames = cocos2d::SpriteFrameCache::getInstance();
  // The casts give the braced list one element type, int, which the range loop needs to deduce it.
  for (int id : {static_cast<int>(kEngineer), static_cast<int>(kEnemyEngineer)}) {
    SCOPED_TRACE(id);
    const dunefront::UnitData* engineer = dunefront::UnitData::get(id);
    ASSERT_NE(engineer, nullptr);
    // An ASSERT and not an EXPECT, because front() on an empty vector is undefined and the test
    // must stop before it.
    ASSERT_FALSE(engineer->minelayerData.empty());
    const dunefront::MinelayerComponentData& layer = engineer->minelayerData.front();
    EXPECT_EQ(layer.mineTemplateId, kLandMine);
    EXPECT_NE(frames->getSpriteFrameByName(layer.markerFrame), nullptr) << layer.markerFrame;
    ASSERT_FALSE(engineer->detectMineData.empty());
    const std::vector<int>& finds = engineer->detectMineData.front().detectableMines;
    // The layer's template was compared with kLandMine above, so finding that id here ties
    // detector and layer together.
    EXPECT_NE(std::find(finds.begin(), finds.end(), kLandMine), finds.end());
    ASSERT_FALSE(engineer->supplyData.empty()) << "mines are paid from the store";
    const dunefront::SupplyUnitData& store = engineer->supplyData.front();
    EXPECT_GT(store.maxSupplyLoad, 0);
    EXPECT_EQ(store.packages, 0) << "a store only, it supplies nobody";
    EXPECT_EQ(store.supplyRange, 0);
    EXPECT_FALSE(engineer->disarmMineData.empty());
  }
  const dunefront::UnitData* mine = dunefront::UnitData::get(kLandMine);
  ASSERT_NE(mine, nullptr);
  ASSERT_FALSE(mine->mineData.empty());
  EXPECT_NE(frames->getSpriteFrameByName(mine->mineData.front().markerFrame), nullptr);
  ASSERT_FALSE(mine->combatData.empty()) << "the explosion is the mine's own attack";
}

}  // namespace
}  // namespace minestest
