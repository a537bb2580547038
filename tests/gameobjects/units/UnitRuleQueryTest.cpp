/*
 * Checks the questions other code asks a unit without moving it: how many supply packages it lacks
 * and what they cost, which weapon it would use, whether it should raise an alert, and which units
 * count as enemies. Each test builds units from shipped templates, lowers health, fuel, ammunition
 * or turns by known amounts and compares the answer with numbers worked out from the template.
 * Within a test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

class UnitRuleQueryTest : public battlefield::UnitWorld {};

TEST_F(UnitRuleQueryTest, PackagesNeededToRestore) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);  // health 180 / 45, fuel 30 / 10, ammunition 10 / 5
  EXPECT_EQ(tank->getSupplyPackagesNeededToRestore(), 0);
  tank->reduceHealth(80);
  // 80 lost health at 45 per package is 1.8, rounded up to 2.
  EXPECT_EQ(tank->getSupplyPackagesNeededToRestore(), 2);
  tank->reduceFuel(25);
  // 25 missing fuel at 10 per package needs 3. The result is the largest need and not the sum,
  // which would be 5.
  EXPECT_EQ(tank->getSupplyPackagesNeededToRestore(), 3);
  tank->getAttackHandlerComp()->setCurrentAmmunition(0);
  // 10 missing shots at 5 per package need 2, which stays below the 3 for fuel.
  EXPECT_EQ(tank->getSupplyPackagesNeededToRestore(), 3);

  Unit* fighter = makeUnit(kFighter, 0, 5, 5);
  EXPECT_EQ(fighter->getSupplyPackagesNeededToRestore(), 0);
  fighter->getAirplaneComp()->reduceTurnsLeft(1);
  EXPECT_EQ(fighter->getSupplyPackagesNeededToRestore(), 1) << "lacking only turns";

  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);  // load 6, 50 per package
  truck->getSupplyComp()->setCurrentSupplyLoad(0, false);
  // A missing load of 6 at 50 per package is a small part of one package but still takes a whole
  // one.
  EXPECT_EQ(truck->getSupplyPackagesNeededToRestore(), 1);
}

// With 0 health per package there is nothing to divide by, so lost health adds no packages and a
// line is logged instead.
TEST_F(UnitRuleQueryTest, APerPackageAmountBelowOneAddsNoPackages) {
  dunefront::sUnitData[kTank].healthPerPackage = 0;
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  // A second unit of the same template shows that the log line is tied to the template and not to
  // the unit.
  Unit* second = makeUnit(kTank, 0, 4, 3);
  tank->reduceHealth(80);
  second->reduceHealth(10);
  dftest::LogCapture log;
  EXPECT_EQ(tank->getSupplyPackagesNeededToRestore(), 0);
  EXPECT_EQ(second->getSupplyPackagesNeededToRestore(), 0);
  int lines = 0;
  for (const std::string& line : log.lines()) lines += line.find("health per package is 0") != std::string::npos;
  EXPECT_EQ(lines, 1) << "logged once per template";
}

TEST_F(UnitRuleQueryTest, InstantSupplyPricesAndSteps) {
  const struct {
    int templateId;
    int price;
  } table[] = {{kBase, 90}, {kSupplyTruck, 100}, {kTank, 150}};
  for (const auto& row : table) {
    EXPECT_EQ(makeUnit(row.templateId, 0, 2, 2)->getInstantSupplySinglePackageCosts(), row.price);
  }
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  tank->reduceHealth(80);
  // 80 lost health needs 2 packages at 150 each.
  EXPECT_EQ(tank->getInstantSupplyFillPackageCosts(), 300);
  tank->reduceFuel(25);
  tank->getAttackHandlerComp()->setCurrentAmmunition(1);
  // One package raises all three stores at once: health 100 + 45 = 145, fuel 5 + 10 = 15,
  // ammunition 1 + 5 = 6.
  tank->performInstantSupplySingle();
  EXPECT_EQ(tank->getCurrentHealth(), 145);
  EXPECT_EQ(tank->getCurrentFuel(), 15);
  EXPECT_EQ(tank->getAttackHandlerComp()->getCurrentAmmunition(), 6);
  tank->performInstantSupplyFill();
  EXPECT_EQ(tank->getCurrentHealth(), 180);
  EXPECT_EQ(tank->getCurrentFuel(), 30);
  EXPECT_EQ(tank->getAttackHandlerComp()->getCurrentAmmunition(), 10);

  Unit* fighter = makeUnit(kFighter, 0, 5, 5);
  fighter->getAirplaneComp()->reduceTurnsLeft(2);
  // A single package gives back both lost turns, so turns are not restored one per package.
  fighter->performInstantSupplySingle();
  EXPECT_EQ(fighter->getAirplaneComp()->getTurnsLeft(), fighter->getAirplaneComp()->getMaxTurns());
}

TEST_F(UnitRuleQueryTest, WeaponChoice) {
  Unit* infantry = makeUnit(kInfantry, 0, 3, 3);
  Unit* fighter = makeUnit(kFighter, 1, 4, 3);  // infantry's factor against aircraft is 0
  Unit* tank = makeUnit(kTank, 1, 5, 3);
  AttackHandlerComponent* handler = infantry->getAttackHandlerComp();
  AttackComponent* rifle = handler->getAttackComps().front();

  EXPECT_EQ(infantry->getCombatComp(nullptr), rifle) << "no current weapon: the best one";
  // The new weapon is given to the unit and to its handler before it becomes the current one.
  auto* second = ObjectComponent::createComponentForObject<AttackComponent>(infantry, 0, "attack2", 0);
  infantry->addObjectComponent(second);
  handler->addAttackComp(second);
  handler->setCurrentAttackComp(second);
  EXPECT_EQ(infantry->getCombatComp(nullptr), second);
  EXPECT_EQ(infantry->getCombatComp(tank), second);
  // Falls back to the first weapon for this target; against the tank the current weapon was kept.
  EXPECT_EQ(infantry->getCombatComp(fighter), rifle) << "the current weapon cannot hit aircraft";
  // With the handler disabled no weapon is offered, although both are still attached.
  handler->disableComponent();
  EXPECT_EQ(infantry->getCombatComp(tank), nullptr);
  EXPECT_EQ(makeUnit(kBarrier, -1, 8, 8)->getCombatComp(nullptr), nullptr);
}

// The rows share the same four units and run in order, so each starts from the state the row
// before it left. A new row in the middle can change the results after it.
TEST_F(UnitRuleQueryTest, AlertsForTheWatchingPlayersUnits) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);  // fuel 30: the warning starts at 6
  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);
  Unit* fighter = makeUnit(kFighter, 0, 5, 5);
  Unit* enemy = makeUnit(kTank, 1, 10, 3);
  const struct {
    const char* what;
    void (*setUp)(Unit* tank, Unit* truck, Unit* fighter, Unit* enemy);
    bool tank, truck, fighter, enemy;
  } table[] = {
      {"all supplied", [](Unit*, Unit*, Unit*, Unit*) {}, false, false, false, false},
      {"fuel at 20 %",
       [](Unit* t, Unit*, Unit*, Unit* e) {
         // 20 % of 30 is 6, so 6 raises the alert and the 7 of the next row does not.
         t->setCurrentFuel(6);
         // The enemy keeps this low fuel through the rest of the table and never alerts, since it
         // belongs to the other player.
         e->setCurrentFuel(1);
       },
       true, false, false, false},
      {"fuel above 20 %", [](Unit* t, Unit*, Unit*, Unit*) { t->setCurrentFuel(7); }, false, false, false, false},
      {"one shot left", [](Unit* t, Unit*, Unit*, Unit*) { t->getAttackHandlerComp()->setCurrentAmmunition(1); }, true,
       false, false, false},
      {"supply load 1",
       [](Unit* t, Unit* s, Unit*, Unit*) {
         // Undoes the single shot of the row before, so that the tank's alert ends and the truck's
         // stands alone.
         t->getAttackHandlerComp()->fillAmmunition();
         s->getSupplyComp()->setCurrentSupplyLoad(1, false);
       },
       false, true, false, false},
      {"airplane out of turns",
       [](Unit*, Unit* s, Unit* f, Unit*) {
         s->getSupplyComp()->fillSupplyLoad();
         // The turns stay at 0 into the last row, where landing alone ends the alert.
         f->getAirplaneComp()->setTurnsLeft(0);
       },
       false, false, true, false},
      {"landed airplane out of turns", [](Unit*, Unit*, Unit* f, Unit*) { f->getAirplaneComp()->land(); }, false, false,
       false, false},
  };
  for (const auto& row : table) {
    row.setUp(tank, truck, fighter, enemy);
    EXPECT_EQ(tank->checkForAlert(), row.tank) << row.what;
    EXPECT_EQ(truck->checkForAlert(), row.truck) << row.what;
    EXPECT_EQ(fighter->checkForAlert(), row.fighter) << row.what;
    EXPECT_EQ(enemy->checkForAlert(), row.enemy) << row.what;
  }
}

// With true the question is about the truck's own supply load, with false about its other stores:
// a load of 3 out of 6 answers the first, one lost health point the second.
TEST_F(UnitRuleQueryTest, SupplyAvailability) {
  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);
  EXPECT_FALSE(truck->checkForSupplyAvailability(true));
  truck->getSupplyComp()->setCurrentSupplyLoad(3, false);
  EXPECT_TRUE(truck->checkForSupplyAvailability(true));
  EXPECT_FALSE(truck->checkForSupplyAvailability(false));
  truck->reduceHealth(1);
  EXPECT_TRUE(truck->checkForSupplyAvailability(false));

  Unit* tank = makeUnit(kTank, 0, 3, 3);
  tank->getAttackHandlerComp()->setCurrentAmmunition(9);
  EXPECT_TRUE(tank->checkForSupplyAvailability(false));
  Unit* fighter = makeUnit(kFighter, 0, 5, 5);
  fighter->getAirplaneComp()->reduceTurnsLeft(1);
  EXPECT_TRUE(fighter->checkForSupplyAvailability(false));
}

TEST_F(UnitRuleQueryTest, EnemiesOnTilesAndInSight) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  Unit* own = makeUnit(kInfantry, 0, 4, 3);
  Unit* barrier = makeUnit(kBarrier, -1, 3, 4);
  Unit* plane = makeUnit(kFighter, 1, 5, 3);
  Unit* capturable = makeUnit(kCapturable, -1, 6, 3);
  Unit* enemy = makeUnit(kTank, 1, 7, 3);
  HexTile* ownTile = own->getCurrentTile();
  HexTile* barrierTile = barrier->getCurrentTile();
  HexTile* planeTile = plane->getCurrentTile();
  HexTile* capturableTile = capturable->getCurrentTile();
  HexTile* enemyTile = enemy->getCurrentTile();

  // The unit's own tile, a barrier without an owner and a null tile all count as no enemy.
  EXPECT_FALSE(tank->enemyUnitOnTiles({tank->getCurrentTile(), barrierTile, nullptr}, false, false, false));
  EXPECT_TRUE(tank->enemyUnitOnTiles({ownTile}, false, false, false));
  // The first flag leaves out units of the same player, the second airplanes and the third object
  // units; the calls below switch them on one after another.
  EXPECT_FALSE(tank->enemyUnitOnTiles({ownTile}, true, false, false));
  EXPECT_TRUE(tank->enemyUnitOnTiles({planeTile}, true, false, false));
  EXPECT_FALSE(tank->enemyUnitOnTiles({planeTile}, true, true, false));
  EXPECT_TRUE(tank->enemyUnitOnTiles({capturableTile}, true, true, false)) << "an object unit";
  EXPECT_FALSE(tank->enemyUnitOnTiles({capturableTile}, true, true, true));
  // One match is enough: the object unit is passed over and the tank behind it counts.
  EXPECT_TRUE(tank->enemyUnitOnTiles({capturableTile, enemyTile}, true, true, true));

  EXPECT_TRUE(tank->calculateEnemyUnitsInSightRange().empty()) << "no sight tiles yet";
  cocos2d::__Array* sight = cocos2d::__Array::create();
  // The enemy's tile is listed twice and the own unit's once, to show that the result names each
  // unit once and leaves out own units.
  for (HexTile* tile : {enemyTile, ownTile, planeTile, enemyTile, barrierTile}) sight->addObject(tile);
  tank->getContext()->set(Context::CONTEXT_KEY_UNIT_SIGHTRANGE, sight);
  // The order follows the tiles. The barrier is included here, although enemyUnitOnTiles did not
  // count it.
  EXPECT_EQ(tank->calculateEnemyUnitsInSightRange(), (std::vector<Unit*>{enemy, plane, barrier}));
}

}  // namespace
