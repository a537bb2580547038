/*
 * Tests how an AttackHandlerComponent combines its weapons' template records, counts ammunition
 * and attacks, and chooses a weapon for a unit or a tile. weapon() and armed() assemble template
 * JSON, loadTemplates() installs it and spawn() builds a unit from it, so the templates have to be
 * loaded before the spawn. Chosen weapons are compared by their position in the handler's list.
 * The last test follows the counters through disabling, saving, loading and enabling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackWorld.h"
#include "BackgroundMap/HexMap.h"
#include "TestPlayer.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace attack {
namespace {

class WeaponHandlerTest : public AttackWorld {
 protected:
  // Returns one combat record as a JSON object. extra is pasted in as it stands before the closing
  // brace, so it has to begin with a comma.
  static std::string weapon(int damage, int range, int minRange, const std::string& extra = "") {
    return "{\"damage\":" + std::to_string(damage) + ",\"firingRange\":" + std::to_string(range) +
           ",\"minFiringRange\":" + std::to_string(minRange) + extra + "}";
  }
  // The order of the records given here is the weapon order that the expected indexes refer to.
  static std::string armed(const std::vector<std::string>& weapons, int category = 0) {
    std::string list;
    for (const std::string& w : weapons) list += (list.empty() ? "" : ",") + w;
    return "{\"maxHealth\":10,\"category\":" + std::to_string(category) + ",\"movement\":[{}],\"combat\":[" + list +
           "]}";
  }
  // Compares pointers, so it finds the very object chosen. A null choice matches no weapon and
  // shows up as -1 in the tables.
  static int indexOf(const Unit* unit, const AttackComponent* chosen) {
    const std::vector<AttackComponent*> weapons = handlerOf(unit)->getAttackComps();
    for (size_t i = 0; i < weapons.size(); ++i) {
      if (weapons[i] == chosen) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(WeaponHandlerTest, TheLastRecordSetsTheAmmunitionAndTheMostAttacksStand) {
  loadTemplates({armed({weapon(5, 1, 0, R"(,"maxAmmunition":10,"maxNumAttacks":1,"ammoPerSupply":4)"),
                        weapon(5, 1, 0, R"(,"maxAmmunition":0,"maxNumAttacks":2,"ammoPerSupply":2)")})});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  AttackHandlerComponent* handler = handlerOf(unit);
  ASSERT_EQ(handler->getAttackComps().size(), 2u);
  EXPECT_EQ(handler->getAttackComps()[1]->getUnitDataIndex(), 1);
  // The second record's 0 replaces the first one's 10. Attacks take the larger of 1 and 2 instead,
  // and the ammunition per supply stays at the first record's 4.
  EXPECT_EQ(handler->getMaxAmmunition(), 0);
  EXPECT_EQ(handler->getCurrentAmmunition(), 0);
  EXPECT_EQ(handler->getMaxNumAttacks(), 2);
  EXPECT_EQ(handler->getCurrentNumAttacks(), 2);
  EXPECT_EQ(handler->getAmmoPerSupply(), 4);
  EXPECT_TRUE(handler->IsActivated());
  EXPECT_EQ(unit->getCombatComp(nullptr), handler->getAttackComps()[0]);
}

TEST_F(WeaponHandlerTest, AmmunitionIsClampedForHumansAndFullForTheComputer) {
  loadTemplates({armed({weapon(5, 1, 0, R"(,"maxAmmunition":8)")})});
  player(1)->setIsAI(true);
  Unit* human = spawn(0, 0, 4, 8);
  Unit* computer = spawn(0, 1, 6, 8);
  ASSERT_NE(computer, nullptr);
  // The human's value is held between 0 and the maximum of 8, so -5 gives 0 and 99 gives 8. The
  // computer's unit ends at 8 for both requests.
  const struct {
    Unit* unit;
    int request, expected;
  } cases[] = {{human, -5, 0}, {human, 99, 8}, {human, 3, 3}, {computer, -5, 8}, {computer, 2, 8}};
  for (const auto& c : cases) {
    handlerOf(c.unit)->setCurrentAmmunition(c.request);
    EXPECT_EQ(handlerOf(c.unit)->getCurrentAmmunition(), c.expected) << c.request;
  }
  handlerOf(human)->setCurrentAmmunition(5);
  // 5 - 7 stops at 0. Attacks have no such floor, as 0 - 2 = -2 shows below.
  handlerOf(human)->reduceAmmunition(7);
  EXPECT_EQ(handlerOf(human)->getCurrentAmmunition(), 0);
  // Raising the maximum doesn't refill the attacks that are left.
  handlerOf(human)->setMaxNumAttacks(1);
  EXPECT_EQ(handlerOf(human)->getCurrentNumAttacks(), 0);  // the template gives 0 attacks
  handlerOf(human)->reduceNumAttacks(2);
  EXPECT_EQ(handlerOf(human)->getCurrentNumAttacks(), -2);
}

// A weapon's score is its strongAgainst factor for category 1 times its damage, and weapons that
// don't reach the target's tile drop out. 1 x 10 beats 2 x 3, while 1 x 4 against 2 x 2 is a tie
// and the earlier weapon stays.
TEST_F(WeaponHandlerTest, TheWeaponForATargetIsTheStrongestInReach) {
  // Target of category 1 two tiles away (same row).
  const struct {
    const char* what;
    std::vector<std::string> weapons;
    // Reach counts here but not in strongestOfAll: in the second row the weapon with damage 50
    // reaches one tile only, so weapon 1 is expected, yet weapon 0 is the strongest of all.
    int expected;
    int strongestOfAll;  // all weapons, scored against template 1's category
  } cases[] = {
      {"none in reach: the first", {weapon(10, 1, 0, R"(,"strongAgainst":[1,1])"), weapon(10, 1, 0)}, 0, 0},
      {"only the second reaches",
       {weapon(50, 1, 0, R"(,"strongAgainst":[1,1])"), weapon(1, 3, 2, R"(,"strongAgainst":[1,1])")},
       1,
       0},
      // The incumbent's factor alone (1) would lose to 2 x 3.
      {"factor times damage decides",
       {weapon(10, 2, 0, R"(,"strongAgainst":[1,1])"), weapon(3, 2, 0, R"(,"strongAgainst":[1,2])")},
       0,
       0},
      {"a higher product replaces",
       {weapon(3, 2, 0, R"(,"strongAgainst":[1,2])"), weapon(10, 2, 0, R"(,"strongAgainst":[1,1])")},
       1,
       1},
      {"a tie keeps the first",
       {weapon(4, 2, 0, R"(,"strongAgainst":[1,1])"), weapon(2, 2, 0, R"(,"strongAgainst":[1,2])")},
       0,
       0},
  };
  for (const auto& c : cases) {
    loadTemplates({armed(c.weapons), armed({weapon(1, 1, 0)}, 1)});
    Unit* unit = spawn(0, 0, 4, 8);
    Unit* target = spawn(1, 1, 6, 8);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(indexOf(unit, handlerOf(unit)->getBestAttackCompForTarget(target, -1)), c.expected) << c.what;
    EXPECT_EQ(indexOf(unit, unit->getCombatComp(target)), c.expected) << c.what;
    // The computer asks for the template's category instead of the target's.
    EXPECT_EQ(indexOf(unit, handlerOf(unit)->getStrongestCompFor(handlerOf(unit)->getAttackComps(), nullptr, 1)),
              c.strongestOfAll)
        << c.what;
  }
}

// Direct-fire weapons are passed over even with more damage, as 9 against the area weapon's 5
// shows. The tile at x 7 is three away, out of reach for both area weapons of range 1, and the
// first of them is chosen although the other does 8.
TEST_F(WeaponHandlerTest, AreaWeaponsRankByDamageAndFallBackToTheFirstAreaWeapon) {
  const std::string area = R"(,"isAoeAttack":true,"aoeDmgMultiplier":0.5)";
  const struct {
    const char* what;
    std::vector<std::string> weapons;
    int tileX, expected;
  } cases[] = {
      {"equal damage: the first", {weapon(9, 3, 0), weapon(5, 3, 0, area), weapon(5, 3, 0, area)}, 6, 1},
      {"higher damage wins", {weapon(5, 3, 0, area), weapon(6, 3, 0, area)}, 6, 1},
      {"none in reach: the first area weapon", {weapon(9, 3, 0), weapon(5, 1, 0, area), weapon(8, 1, 0, area)}, 7, 1},
      {"no area weapon", {weapon(9, 3, 0)}, 6, -1},
  };
  for (const auto& c : cases) {
    loadTemplates({armed(c.weapons)});
    Unit* unit = spawn(0, 0, 4, 8);
    ASSERT_NE(unit, nullptr);
    AttackComponent* chosen = handlerOf(unit)->getBestAoeAttackCompForTile(map()->getTile(c.tileX, 8));
    EXPECT_EQ(indexOf(unit, chosen), c.expected) << c.what;
  }
}

TEST_F(WeaponHandlerTest, ADisabledHandlerIsStillSavedAndRestored) {
  loadTemplates({armed({weapon(5, 1, 0, R"(,"maxAmmunition":8,"maxNumAttacks":2)")})});
  Unit* unit = spawn(0, 0, 4, 8);
  ASSERT_NE(unit, nullptr);
  AttackHandlerComponent* handler = handlerOf(unit);
  // Switching the handler off also switches off its weapons, and the unit then offers none. The
  // counters can still be set.
  handler->disableComponent();
  EXPECT_FALSE(handler->IsActivated());
  EXPECT_FALSE(handler->getAttackComps()[0]->IsActivated());
  EXPECT_EQ(unit->getCombatComp(nullptr), nullptr);
  handler->setCurrentAmmunition(3);
  handler->setCurrentNumAttacks(1);
  SerializableUnit snapshot;
  unit->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &snapshot));
  EXPECT_EQ(snapshot.ammunition, 3);
  EXPECT_EQ(snapshot.attacksLeft, 1);
  // These differ from the live 3 and 1, so a load that did nothing would be noticed.
  snapshot.ammunition = 6;
  snapshot.attacksLeft = 0;
  unit->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &snapshot));
  EXPECT_EQ(handler->getCurrentAmmunition(), 6);
  EXPECT_EQ(handler->getCurrentNumAttacks(), 0);
  handler->enableComponent();
  EXPECT_TRUE(handler->getAttackComps()[0]->IsActivated());
}

}  // namespace
}  // namespace attack
