/*
 * Checks the component that works out which tiles a unit's weapon can hit and stores them in the
 * unit's own context. The tests send tasks to a unit from shooter(), which enables the weapons and
 * attaches the component, and read the result back with stored() or range(). They tell a filled
 * array, an untouched entry and a null entry apart, because a request that cannot be met must
 * leave the store as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "Attach.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "LogCapture.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kLongGun = 1;  // direct fire, range 6
constexpr int kTruck = 18;   // no weapon

class FireRange : public lines::LinesWorld {
 protected:
  Unit* shooter(int templateId, int x = 5, int y = 5) {
    Unit* unit = makeUnit(templateId, 0, x, y);
    enableWeapons(unit);
    logic::attach<CalculateFireRange>(unit);
    return unit;
  }
  static cocos2d::Ref* stored(Unit* unit) { return unit->getContext()->get(CalculateFireRange::kFireRangeKey); }
  // The cast gives null for an empty entry and also for an object of another type, so tests that
  // expect nothing to be stored ask stored() instead.
  static cocos2d::__Array* range(Unit* unit) { return dynamic_cast<cocos2d::__Array*>(stored(unit)); }
};

TEST_F(FireRange, StoresTheTilesOfTheWeaponOnTheMap) {
  Unit* tank = shooter(lines::kTank);
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  ASSERT_NE(range(tank), nullptr);
  // Seven is the unit's own tile and its six neighbours. In the corner at 0, 0 the map has only
  // two neighbours, which makes three.
  EXPECT_EQ(range(tank)->count(), 7);
  EXPECT_TRUE(range(tank)->containsObject(tile(5, 5)));

  Unit* corner = shooter(lines::kTank, 0, 0);
  corner->scheduleTask(TaskData(TASK_FIRE_RANGE, 2, 0));
  ASSERT_NE(range(corner), nullptr);
  EXPECT_EQ(range(corner)->count(), 3) << "only tiles on the map";
}

TEST_F(FireRange, DirectFireIsAlwaysNarrowedIndirectFireNever) {
  buildWithTerrain(7, 5, lines::kCliff);
  Unit* gun = shooter(kLongGun);
  gun->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  ASSERT_NE(range(gun), nullptr);
  EXPECT_TRUE(range(gun)->containsObject(tile(7, 5)));
  // The cliff's own tile stays in range; the tile behind it drops out.
  EXPECT_FALSE(range(gun)->containsObject(tile(8, 5)));

  Unit* howitzer = shooter(lines::kHowitzer, 5, 6);
  howitzer->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  ASSERT_NE(range(howitzer), nullptr);
  // A full hexagon of range 5 has 1 + 6 * (1 + 2 + 3 + 4 + 5) = 91 tiles. Without the centre and
  // the six tiles around it, 84 are left.
  EXPECT_EQ(range(howitzer)->count(), 84) << "range 5 without the inner ring";
  EXPECT_TRUE(range(howitzer)->containsObject(tile(9, 6)));
}

TEST_F(FireRange, ADeactivatedWeaponLeavesTheStoredRange) {
  Unit* tank = shooter(lines::kTank);
  cocos2d::__Array* before = cocos2d::__Array::create();
  tank->getContext()->set(CalculateFireRange::kFireRangeKey, before);
  tank->getAttackHandlerComp()->getAttackComps()[0]->disableComponent();
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  // The same pointer means the entry was neither replaced nor cleared.
  EXPECT_EQ(stored(tank), before);
}

TEST_F(FireRange, AWeaponOutsideTheListOrNoWeaponsAtAllDoNothing) {
  Unit* tank = shooter(lines::kTank);
  dftest::LogCapture log;
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 3));
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, -1));
  EXPECT_EQ(stored(tank), nullptr);
  int refusals = 0;
  for (const std::string& line : log.lines()) refusals += line.find("for a fire range") != std::string::npos;
  EXPECT_EQ(refusals, 1) << "logged once per unit";
  Unit* truck = shooter(kTruck);
  ASSERT_EQ(truck->getAttackHandlerComp(), nullptr);
  truck->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  EXPECT_EQ(stored(truck), nullptr);
}

TEST_F(FireRange, ShowComputesMovementClearsAndParamZeroIsNotForIt) {
  Unit* tank = shooter(lines::kTank);
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 0, 0));
  EXPECT_EQ(stored(tank), nullptr);
  tank->scheduleTask(TaskData(TASK_SHOW_FIRE_RANGE));
  ASSERT_NE(range(tank), nullptr);
  tank->scheduleTask(TaskData(TASK_HIDE_FIRE_RANGE));
  EXPECT_NE(range(tank), nullptr);
  tank->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_STARTED));
  EXPECT_EQ(stored(tank), nullptr);
  // Moving stores null under the key and does not remove it, so the key is still present.
  EXPECT_TRUE(tank->getContext()->hasOwnKey(CalculateFireRange::kFireRangeKey));
}

TEST_F(FireRange, AnOffMapUnitGetsNoRange) {
  Unit* tank = shooter(lines::kTank, -1, -1);
  tank->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
  EXPECT_EQ(stored(tank), nullptr);
}

}  // namespace
