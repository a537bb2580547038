#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackWorld.h"
#include "CombatJournal.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

using dunefront::CalcDmgData;
using dunefront::Utility;

int templateNamed(const std::string& identifier) {
  for (size_t i = 0; i < dunefront::sUnitData.size(); ++i) {
    if (dunefront::sUnitData[i].identifier == identifier) return static_cast<int>(i);
  }
  return -1;
}

class ShippedCombatTest : public AttackWorld {};

// The shipped machine-gun infantry of both factions, side by side on level 90001, as a computer
// turn fights: animations off, the skip right after the attack task.
TEST_F(ShippedCombatTest, MachineGunInfantryFightWithTheSeededDraws) {
  const int ours = templateNamed("L_InfantryMG");
  const int theirs = templateNamed("X_InfantryMG");
  ASSERT_GE(ours, 0);
  ASSERT_GE(theirs, 0);
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  for (int x = 4; x <= 5; ++x) reveal(x, 8);
  Unit* a = spawn(ours, 0, 4, 8);
  Unit* b = spawn(theirs, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  const int healthA = a->getCurrentHealth();
  const int healthB = b->getCurrentHealth();

  constexpr unsigned long kSeed = 37;
  Utility::getRandom()->seed(kSeed);
  const int first = Utility::calculateDamage(a, b, CalcDmgData(false, false, true));
  b->reduceHealth(first);
  const int second = Utility::calculateDamage(b, a, CalcDmgData(true, false, true));
  b->setCurrentHealth(healthB, false);
  ASSERT_GT(first, 0);
  ASSERT_LT(first, healthB) << "the defender must survive to strike back";

  Utility::getRandom()->seed(kSeed);
  CombatJournal journal({EVENT_COMBAT_FINISHED});
  journal.watch(a, "L", {});
  journal.watch(b, "X", {});
  a->scheduleTask(CombatTaskData(TASK_ATTACK, a, b, false));
  a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(b->getCurrentHealth(), healthB - first);
  EXPECT_GT(second, 0);
  EXPECT_EQ(a->getCurrentHealth(), healthA - second) << "the defender struck back";
  EXPECT_EQ(journal.entries, std::vector<std::string>{"event 41 L X 1"});
}

}  // namespace
}  // namespace attack
