/*
 * Checks a complete fight between two shipped infantry units against damage worked out beforehand
 * from the same random seed. Each test seeds the generator, calls Utility::calculateDamage for
 * strike and counterstrike, restores the defender's health, seeds again and only then schedules
 * the attack task. Equal results therefore mean that the fight makes the same draws in the same
 * order. One test runs at animation speed 0 and expects the outcome as soon as the tasks are
 * scheduled; the other steps the clock and also checks when the hits arrive.
 */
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
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace attack {
namespace {

using dunefront::CalcDmgData;
using dunefront::Utility;

// Linear search for the first template with this identifier; its position is the template id that
// spawn() takes. -1 means none, which SetUp rejects before a test can spawn with it.
int templateNamed(const std::string& identifier) {
  for (size_t i = 0; i < dunefront::sUnitData.size(); ++i) {
    if (dunefront::sUnitData[i].identifier == identifier) return static_cast<int>(i);
  }
  return -1;
}

class ShippedCombatTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    // A fatal assertion in the base SetUp ends only that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    ours = templateNamed("L_InfantryMG");
    theirs = templateNamed("X_InfantryMG");
    ASSERT_GE(ours, 0);
    ASSERT_GE(theirs, 0);
    for (int x = 4; x <= 5; ++x) reveal(x, 8);
  }

  int ours = -1;
  int theirs = -1;
};

// The shipped machine-gun infantry of both factions, side by side on level 90001, as a computer
// turn fights: animations off, the skip right after the attack task.
TEST_F(ShippedCombatTest, MachineGunInfantryFightWithTheSeededDraws) {
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  Unit* a = spawn(ours, 0, 4, 8);
  Unit* b = spawn(theirs, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  const int healthA = a->getCurrentHealth();
  const int healthB = b->getCurrentHealth();

  constexpr unsigned long kSeed = 37;
  Utility::getRandom()->seed(kSeed);
  const int first = Utility::calculateDamage(a, b, CalcDmgData(false, false, true));
  // The defender is hurt before the counterstrike is computed, as it is in the real fight; its
  // health is put back afterwards so that the fight starts from healthB.
  b->reduceHealth(first);
  const int second = Utility::calculateDamage(b, a, CalcDmgData(true, false, true));
  b->setCurrentHealth(healthB, false);
  ASSERT_GT(first, 0);
  ASSERT_LT(first, healthB) << "the defender must survive to strike back";

  // The rehearsal used up draws; seeding again makes the fight begin at the same point of the
  // sequence.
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

// The same fight as a player sees it: the shipped sockets, muzzle flashes and bullet hits play
// on the stepped clock, and the draws and their order are those of the instant fight.
TEST_F(ShippedCombatTest, AtSpeedOneTheFightPlaysOutOnTheClockWithTheSameDraws) {
  Unit* a = spawn(ours, 0, 4, 8);
  Unit* b = spawn(theirs, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a->getSpineSocketComp(), nullptr) << "the shipped infantry has its socket";
  const int healthA = a->getCurrentHealth();
  const int healthB = b->getCurrentHealth();
  constexpr unsigned long kSeed = 37;
  Utility::getRandom()->seed(kSeed);
  const int first = Utility::calculateDamage(a, b, CalcDmgData(false, false, true));
  b->reduceHealth(first);
  const int second = Utility::calculateDamage(b, a, CalcDmgData(true, false, true));
  b->setCurrentHealth(healthB, false);
  ASSERT_LT(first, healthB);

  Utility::getApplicationContext()->setFloat("animation.speed", 1.0f);
  Utility::getRandom()->seed(kSeed);
  CombatJournal journal({EVENT_COMBAT_FINISHED});
  journal.watch(a, "L", {TASK_START_IMPACT});
  journal.watch(b, "X", {TASK_START_IMPACT});
  a->scheduleTask(CombatTaskData(TASK_ATTACK, a, b, false));
  EXPECT_EQ(b->getCurrentHealth(), healthB) << "the shot has not landed yet";
  EXPECT_TRUE(journal.entries.empty());

  float waited = 0;
  // Advances by 0.1 s until the fight reports its end; the 10 s limit keeps a fight that never
  // ends from hanging the test.
  while (journal.with("event 41").empty() && waited < 10.0f) {
    stepSeconds(0.1f);
    waited += 0.1f;
  }
  EXPECT_GT(waited, 1.0f) << "both strikes and both hits were shown";
  EXPECT_EQ(b->getCurrentHealth(), healthB - first);
  EXPECT_EQ(a->getCurrentHealth(), healthA - second);
  // Impact task 66 reaches the defender first, then the attacker as a counter, and the finish
  // event follows both.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"X task 66 L,X p0", "L task 66 X,L p0 counter", "event 41 L X 1"}));
  // Two more seconds would bring out a second finish event or an effect that stays on its socket.
  stepSeconds(2.0f);
  EXPECT_EQ(journal.with("event 41").size(), 1u);
  for (Unit* unit : {a, b}) {
    EXPECT_TRUE(unit->getSpineSocketComp()->getSkeletonNode()->getAttachedNodes().empty())
        << "no effect is left on the socket";
  }
}

}  // namespace
}  // namespace attack
