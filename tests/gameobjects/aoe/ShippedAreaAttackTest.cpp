/*
 * Runs one area attack with units from the shipped table and compares the damage with a
 * prediction. The prediction makes the same seeded draw the strike will make, so the generator is
 * seeded once before it and once more before the attack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AoeJournal.h"
#include "AttackWorld.h"
#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

using dunefront::CalcDmgData;
using dunefront::Utility;

// Returns the position in the unit table, which spawn takes as template id, or -1 if no entry
// matches; callers check for that before spawning.
int templateNamed(const std::string& identifier) {
  for (size_t i = 0; i < dunefront::sUnitData.size(); ++i) {
    if (dunefront::sUnitData[i].identifier == identifier) return static_cast<int>(i);
  }
  return -1;
}

// The shipped mortar shells the tile next to an infantry of the other side on level 90001, as a
// computer turn fights: the infantry takes its share of the seeded draw and the strike ends with
// the area event.
class ShippedAreaAttackTest : public AttackWorld {};

TEST_F(ShippedAreaAttackTest, TheShippedMortarShellsATileNextToAnInfantryWithTheSeededDraw) {
  const int mortar = templateNamed("X_Mortar_1");
  const int infantry = templateNamed("L_InfantryMG");
  ASSERT_GE(mortar, 0);
  ASSERT_GE(infantry, 0);
  for (int x = 3; x <= 8; ++x) reveal(x, 8);
  // At speed 0 the strike is over when scheduleTask returns, so the results can be read right
  // after it.
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  Unit* m = spawn(mortar, 1, 3, 8);
  Unit* l = spawn(infantry, 0, 7, 8);
  ASSERT_TRUE(m && l);
  AttackComponent* weapon = m->getCombatComp(l);
  ASSERT_TRUE(weapon && weapon->IsAoeAttack());
  const int health = l->getCurrentHealth();

  constexpr unsigned long kSeed = 90001;
  Utility::getRandom()->seed(kSeed);
  // The target tile is set only while predicting, then cleared so that the attack task starts from
  // a clean weapon.
  weapon->setAoeTargetTile(map()->getTile(6, 8));
  const int expected = Utility::calculateDamage(m, l, CalcDmgData(false, false, true));
  weapon->setAoeTargetTile(nullptr);
  ASSERT_GT(expected, 0);
  Utility::getRandom()->seed(kSeed);

  AoeJournal journal({EVENT_AOE_ATTACK_STARTED, EVENT_AOE_COMBAT_FINISHED});
  journal.watch(m, "X", {});
  journal.watch(l, "L", {});
  // No target unit is given, only the tile (6, 8) beside the infantry on (7, 8).
  m->scheduleTask(CombatTaskData(TASK_ATTACK, m, nullptr, false, 6, 8));
  EXPECT_EQ(l->getCurrentHealth(), health - expected);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 42 X [L] -", "event 43 X [L] -"}));
}

}  // namespace
}  // namespace attack
