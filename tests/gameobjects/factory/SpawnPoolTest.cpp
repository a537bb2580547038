// The spawn pool hands out only idle units, and the factory's pre-built units count as idle.
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "base/AutoreleasePool.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "gameobjects/units/UnitSpawnPool.h"

namespace {

constexpr int kTank = 10;
constexpr int kInfantry = 4;

class SpawnPoolTest : public battlefield::FactoryWorld {
 protected:
  // A unit of the template held only by the caller.
  static Unit* held(int templateId) {
    Unit* unit = Unit::create();
    unit->retain();
    unit->setTemplateID(templateId);
    return unit;
  }
};

// A factory of its own, so that what the test leaves in the pool goes with the test.
class OwnFactory : public UnitFactory {};

TEST_F(SpawnPoolTest, HandsOutOnlyUnitsNobodyElseHolds) {
  UnitSpawnPool* pool = UnitSpawnPool::create();
  pool->retain();
  EXPECT_EQ(pool->getAndRemove(kTank), nullptr) << "empty pool";
  Unit* first = held(kTank);
  Unit* second = held(kTank);
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  pool->add(first);
  pool->add(second);
  EXPECT_EQ(pool->getAndRemove(kInfantry), nullptr) << "template never added";
  EXPECT_EQ(pool->getAndRemove(kTank), nullptr) << "both still held by the test";
  second->release();
  EXPECT_EQ(pool->getAndRemove(kTank), second);
  EXPECT_EQ(pool->getAndRemove(kTank), second) << "handed out, still listed, still idle";
  first->release();
  EXPECT_EQ(pool->getAndRemove(kTank), first) << "the first idle one in insertion order";
  second->retain();
  EXPECT_EQ(pool->getAndRemove(kTank), first);
  first->retain();
  EXPECT_EQ(pool->getAndRemove(kTank), nullptr) << "every listed unit in use";
  first->release();
  second->release();
  pool->release();
}

TEST_F(SpawnPoolTest, PreparedUnitsAreIdleAndReusedByTheFactory) {
  {
    OwnFactory factory;
    factory.prepareNewUnits(kTank, 2);
    Unit* a = factory.createPlayerUnitWithUnitTemplateP(10, kTank, 0, 5, 8, 0, 0, -1, false, nullptr);
    Unit* b = factory.createPlayerUnitWithUnitTemplateP(11, kTank, 0, 6, 8, 0, 0, -1, false, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Pooled units are not autoreleased: the pool and the registry hold them.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    Unit* fresh = factory.createPlayerUnitWithUnitTemplateP(12, kTank, 0, 7, 8, 0, 0, -1, false, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    Unit::nullUnitInUnitList(10);
    Unit* again = factory.createPlayerUnitWithUnitTemplateP(13, kTank, 0, 5, 8, 0, 0, -1, false, nullptr);
    EXPECT_EQ(again, a) << "idle once the registry let go";
    // Retired as a match retires them, before the factory and its pool go.
    for (Unit* unit : {again, b, fresh}) factory.destroyUnit(unit);
    drainEvents();
  }
}

}  // namespace
