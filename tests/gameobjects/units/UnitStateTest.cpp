/*
 * Checks the values a unit holds or works out for itself: registry ids, fuel, action points,
 * health, sight, gold and the refills. Many of them are pushed past their limits to pin down the
 * clamping, with INT_MAX and INT_MIN covering the arithmetic. Several tests edit
 * dunefront::sUnitData directly, since units take their maximums and other fixed data from that
 * table by template id. The health and supply test also covers the two-way link between a unit and
 * its component.
 */
#include <gtest/gtest.h>

#include <climits>

#include "LogCapture.h"
#include "TestPlayer.h"
#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

class UnitStateTest : public battlefield::UnitWorld {};

TEST_F(UnitStateTest, RegistryIssuesIdsFromOneAndKeepsNullEntries) {
  Unit::resetUnitList();
  EXPECT_EQ(Unit::getNextUnitID(), 1);
  EXPECT_EQ(Unit::getNextUnitID(), 2);
  // The counter holds the last id issued, so 41 makes the next one 42.
  Unit::setCountUnitIDs(41);
  EXPECT_EQ(Unit::getNextUnitID(), 42);

  Unit* unit = makeUnit(kTank, 0, 3, 3);
  const int id = unit->getID();
  EXPECT_EQ(Unit::getUnitByID(id), unit);
  const size_t before = Unit::getUnitList().size();
  Unit::nullUnitInUnitList(id);
  EXPECT_EQ(Unit::getUnitByID(id), nullptr);
  EXPECT_EQ(Unit::getUnitList().size(), before) << "a destroyed id keeps its entry";

  // Nulling an id that has no entry creates one with a null pointer, which is why the size grows
  // by one.
  Unit::nullUnitInUnitList(500);
  EXPECT_EQ(Unit::getUnitList().size(), before + 1);
  // getUnitByID returns null both for a missing id and for a null entry, so count is needed to
  // tell the two apart.
  ASSERT_EQ(Unit::getUnitList().count(500), 1u);
  EXPECT_EQ(Unit::getUnitList().at(500), nullptr);
  EXPECT_EQ(Unit::getUnitByID(500), nullptr);

  Unit::resetUnitList();
  EXPECT_TRUE(Unit::getUnitList().empty());
  EXPECT_EQ(Unit::getNextUnitID(), 1);
}

TEST_F(UnitStateTest, ComputerUnitsKeepFullFuelHumanUnitsRunDry) {
  Unit* human = makeUnit(kTank, 0, 3, 3);
  // The cost is far above the tank's 30 fuel, and the result stops at 0.
  human->reduceFuel(1000);
  EXPECT_EQ(human->getCurrentFuel(), 0);
  human->reduceFuel(5);
  EXPECT_EQ(human->getCurrentFuel(), 0);
  human->setCurrentFuel(10000);
  EXPECT_EQ(human->getCurrentFuel(), human->getMaxFuel());

  player(1)->setIsAI(true);
  Unit* ai = makeUnit(kTank, 1, 10, 3);
  ai->reduceFuel(25);
  EXPECT_EQ(ai->getCurrentFuel(), 30);
  // For a computer player even a direct set to 0 has no effect, so fuel cannot be used to stop its
  // units.
  ai->setCurrentFuel(0);
  EXPECT_EQ(ai->getCurrentFuel(), 30);
}

TEST_F(UnitStateTest, SettersClampWithoutWrapping) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  tank->setCurrentActionPoints(3);
  tank->reduceActionPoints(5);
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
  // INT_MIN has no positive counterpart in 32 bits: 0 - INT_MIN is 2147483648, one more than an
  // int can hold. The check only asks that the result is not negative.
  tank->reduceActionPoints(INT_MIN);
  EXPECT_GE(tank->getCurrentActionPoints(), 0);

  tank->setCurrentHealth(50, false);
  tank->reduceHealth(INT_MAX);
  EXPECT_EQ(tank->getCurrentHealth(), 0) << "a saturated hit kills";
  EXPECT_TRUE(tank->isDead());
  tank->setCurrentHealth(1000, false);
  EXPECT_EQ(tank->getCurrentHealth(), 180);
  tank->setCurrentHealth(-7, false);
  EXPECT_EQ(tank->getCurrentHealth(), 0);

  tank->setCurrentFuel(0);
  tank->reduceFuel(INT_MAX);
  EXPECT_EQ(tank->getCurrentFuel(), 0);

  // A restored negative count minus a saturated cost would wrap to a huge positive in 32 bits.
  tank->setCurrentActionPoints(-5);
  // Here -5 - 2147483647 gives -2147483652, which is 4 below the smallest int and would wrap to
  // 2147483644. The subtraction has to be done in a wider type or clamped first.
  tank->reduceActionPoints(INT_MAX);
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
}

TEST_F(UnitStateTest, HealthAndSupplyLoadFollowEachOtherWhenCoupled) {
  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);  // health 90, load 6
  SupplyComponent* supply = truck->getSupplyComp();
  supply->setCurrentSupplyLoad(3, false);
  EXPECT_EQ(truck->getCurrentHealth(), 90) << "uncoupled";
  supply->setSuppliesEqualsHealth(true);
  supply->setCurrentSupplyLoad(3, false);
  // Half the load means half the health: 3 of 6 supplies gives 45 of 90.
  EXPECT_EQ(truck->getCurrentHealth(), 45);
  truck->setCurrentHealth(30, false);
  // The same ratio applies the other way: 30 of 90 health leaves 2 of 6 supplies.
  EXPECT_EQ(supply->getCurrentSupplyLoad(), 2);
  // The true flag marks a change that came from health. The load is clamped from 100 to 6, but
  // health is not raised to match. Without the flag, each side would keep updating the other.
  supply->setCurrentSupplyLoad(100, true);
  EXPECT_EQ(supply->getCurrentSupplyLoad(), 6);
  EXPECT_EQ(truck->getCurrentHealth(), 30) << "a change that came from health does not loop back";
  truck->setCurrentHealth(0, false);
  EXPECT_EQ(supply->getCurrentSupplyLoad(), 0);
}

TEST_F(UnitStateTest, ImpactSpotsAreSortedOnceByDistance) {
  dunefront::sUnitData[kTank].impactSpots = {{10, 0}, {1, 1}, {-3, 0}};
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  EXPECT_EQ(tank->getImpactSpots(), nullptr);
  tank->sortImpactSpots();
  ASSERT_NE(tank->getImpactSpots(), nullptr);
  // The distances from the origin are about 1.41, 3 and 10, so the negative x of the second spot
  // does not affect its place.
  const std::vector<cocos2d::Vec2> expected = {{1, 1}, {-3, 0}, {10, 0}};
  EXPECT_EQ(*tank->getImpactSpots(), expected);
  // The template now has a single spot, but the unit keeps the list of three it built on the first
  // call.
  dunefront::sUnitData[kTank].impactSpots = {{0, 0}};
  tank->sortImpactSpots();
  EXPECT_EQ(tank->getImpactSpots()->size(), 3u) << "built once";
}

TEST_F(UnitStateTest, SightOfLandedAirplanesAndOccupiedNests) {
  Unit* fighter = makeUnit(kFighter, 0, 5, 5);
  EXPECT_EQ(fighter->getSightRange(), 4);
  fighter->getAirplaneComp()->land();
  EXPECT_EQ(fighter->getSightRange(), 3);
  EXPECT_EQ(fighter->getLayer(), AirplaneComponent::kLandedLayer);

  Unit* nest = makeUnit(kMgNest, 0, 6, 6);
  EXPECT_EQ(nest->getSightRange(), 3);
  Unit* crew = makeUnit(kSpotter, 0, 6, 7);
  load(nest, crew);
  // The spotter raises the nest's sight from 3 to 5, so sight can change with loading alone.
  EXPECT_EQ(nest->getSightRange(), 5);
}

TEST_F(UnitStateTest, TemplateLookupsOfAbsentEntriesAreSafe) {
  dunefront::sUnitData[kBarrier].animationData.clear();
  Unit* barrier = makeUnit(kBarrier, -1, 7, 7);
  EXPECT_EQ(barrier->getCategoryString(), "UNIT_CAT_BARRIER");
  // The capture starts after the one valid category lookup, so the messages it collects come from
  // the lookups below.
  dftest::LogCapture log;
  EXPECT_EQ(barrier->getAttackMode(), 0);
  EXPECT_EQ(barrier->getFlagOffsetX(), 0);
  EXPECT_EQ(barrier->getFlagOffsetY(), 0);
  // The category is read from the template at each call, so an edit made after the unit was
  // created counts. 99 and -1 try both ends of the table.
  dunefront::sUnitData[kBarrier].category = 99;
  EXPECT_EQ(barrier->getCategoryString(), "");
  dunefront::sUnitData[kBarrier].category = -1;
  EXPECT_EQ(barrier->getCategoryString(), "");
  EXPECT_TRUE(log.contains("no weapon record"));
  EXPECT_TRUE(log.contains("no animation record"));
  EXPECT_TRUE(log.contains("not in the category table"));

  // A template id without an entry must give neutral answers instead of reading outside the table.
  Unit* unknown = Unit::create();
  unknown->setTemplateID(5000);
  EXPECT_EQ(unknown->getMaxHealth(), 0);
  EXPECT_EQ(unknown->getMovementCost(0), -1);
  EXPECT_EQ(unknown->getUnitName(), "");
}

TEST_F(UnitStateTest, MovementAndGoldFollowTheTemplate) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  EXPECT_TRUE(tank->canMove());
  tank->setCurrentFuel(0);
  EXPECT_FALSE(tank->canMove());
  EXPECT_FALSE(makeUnit(kBase, 0, 1, 1)->canMove());
  EXPECT_TRUE(makeUnit(kBarrier, -1, 8, 8)->canMove()) << "no movement record counts as able to move";
  EXPECT_EQ(tank->getMovementCost(3), -1);
  EXPECT_EQ(tank->getMovementCost(-1), -1);
  EXPECT_EQ(tank->getHapticEffectShoot(), -1);

  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);
  EXPECT_EQ(truck->getCalculatedGoldDrop(), 20);
  truck->setAlternateGoldDrop(55);
  EXPECT_EQ(truck->getCalculatedGoldDrop(), 55);
  // An alternate drop of 0 counts as not set, so the template's 20 applies again.
  truck->setAlternateGoldDrop(0);
  EXPECT_EQ(truck->getCalculatedGoldDrop(), 20);

  Unit* carrier = makeUnit(kTransporter, 0, 5, 2);
  load(carrier, makeUnit(kInfantry, 0, 6, 2));
  // A carrier's drop includes its cargo, and the infantry adds 10.
  EXPECT_EQ(carrier->getCalculatedGoldDrop(), dunefront::sUnitData[kTransporter].goldDrop + 10);
}

TEST_F(UnitStateTest, TurnRefillRestoresPointsAndTransports) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  tank->setCurrentActionPoints(0);
  tank->increaseNumTransports();
  // One used transport and a cleared flag together make canTransport answer false. The refill has
  // to undo whatever blocks it, not only reset the count.
  tank->setCanBeTransported(false);
  EXPECT_FALSE(tank->canTransport());
  tank->refillForNewTurn();
  EXPECT_EQ(tank->getCurrentActionPoints(), tank->getMaxActionPoints());
  EXPECT_EQ(tank->getCurrentNumTransports(), 0);
  EXPECT_TRUE(tank->canTransport());

  tank->setCurrentHealth(1, false);
  tank->setCurrentFuel(1);
  tank->refillEverything();
  EXPECT_EQ(tank->getCurrentHealth(), 180);
  EXPECT_EQ(tank->getCurrentFuel(), 30);
}

}  // namespace
