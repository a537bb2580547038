/*
 * Covers two special courses of a combat: clearing a loaded bunker, and a fight with animations on
 * but nothing to show. Both tests load the same four templates, send attack tasks and read the
 * outcome from the units and a journal. At speed 0 the attack needs a skip task to finish; at
 * speed 1 without skeletons it finishes by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackWorld.h"
#include "CombatJournal.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/units/Unit.h"

namespace attack {
namespace {

using dunefront::Utility;

class BunkerAndSpeedTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    // Stops here if the base SetUp failed, since its ASSERT does not end this function.
    if (HasFatalFailure()) return;
    for (int x = 4; x <= 6; ++x) reveal(x, 8);
  }
};

// Template 0 clears bunkers; template 1 is an armed bunker (category 6) that carries templates 2 and 3, worth 10 and 20
// gold.
const char* const kClearer =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":30,"firingRange":1,"maxNumAttacks":1,
        "maxAmmunition":-1,"strongAgainst":[1,1,1,1,1,1,1],"bunkerClearAtAttack":true}]})";
// transportableUnits holds template positions, so the order of the list passed to loadTemplates
// matters. A maxLoad of 2 has just enough room for both passengers.
const char* const kBunker =
    R"({"maxHealth":100,"category":6,"combat":[{"damage":30,"firingRange":1,"maxNumAttacks":1,
        "maxAmmunition":-1,"strongAgainst":[1,1,1,1,1,1,1]}],"transport":[{"maxLoad":2,"transportableUnits":[2,3]}]})";
const char* const kCheap = R"({"maxHealth":10,"goldDrop":10,"movement":[{}]})";
const char* const kDear = R"({"maxHealth":10,"goldDrop":20,"movement":[{}]})";

TEST_F(BunkerAndSpeedTest, AClearedBunkerPaysPerOccupantLosesItsPlayerAndNeverStrikesBack) {
  loadTemplates({kClearer, kBunker, kCheap, kDear});
  Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
  Unit* a = spawn(0, 0, 4, 8);
  Unit* bunker = spawn(1, 1, 5, 8);
  ASSERT_NE(bunker, nullptr);
  ASSERT_NE(bunker->getTransportComp(), nullptr);
  Unit* cheap = spawn(2, 1, 6, 8);
  // On another tile because the cheap one already stands on (6, 8).
  Unit* dear = spawn(3, 1, 6, 7);
  ASSERT_NE(dear, nullptr);
  load(bunker, cheap);
  load(bunker, dear);
  ASSERT_EQ(bunker->getCategoryString(), "UNIT_CAT_BUNKER");
  // The attacker must pick its clearing weapon for this target, or the test would run an ordinary
  // combat.
  ASSERT_TRUE(a->getCombatComp(bunker) && a->getCombatComp(bunker)->getBunkerClearAtAttack());
  // Compared as a difference, so the player's starting gold does not matter.
  const int goldBefore = player(0)->getLocalGold();
  CombatJournal journal({EVENT_KILL_GOLD_AWARDED, EVENT_UNIT_HIT, EVENT_BUNKER_CLEARED, EVENT_COMBAT_FINISHED});
  journal.watch(a, "A", {});
  journal.watch(bunker, "B", {});
  journal.watch(cheap, "c", {});
  journal.watch(dear, "d", {});
  a->scheduleTask(CombatTaskData(TASK_ATTACK, a, bunker, false));
  // With animations off the attack waits for this task before it finishes.
  a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  // The occupants are handled one by one in loading order, each with its own gold event, and a
  // single event 41 closes the whole attack.
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"event 130 A B 0", "event 30 c 10", "event 131 A B 0", "event 130 A B 0",
                                      "event 30 d 20", "event 131 A B 0", "event 41 A B 1"}));
  // 10 for the cheap occupant and 20 for the dear one.
  EXPECT_EQ(player(0)->getLocalGold() - goldBefore, 30);
  EXPECT_GE(bunker->getCurrentHealth(), 1);
  EXPECT_EQ(bunker->getPlayer(), nullptr);
  EXPECT_TRUE(bunker->getTransportComp()->getLoadedUnits().empty());
  // The bunker has a weapon that reaches the attacker, so full health shows that it held its fire.
  EXPECT_EQ(a->getCurrentHealth(), 100) << "a cleared bunker never strikes back";
  EXPECT_EQ(a->getKilledUnits(), 2);
}

// Nothing in these templates has a skeleton to show, so with animations on every presentation
// calls back in the same step: the whole combat, counter-attack included, ends inside the task.
TEST_F(BunkerAndSpeedTest, WithNothingToShowTheCombatEndsInsideTheAttackTask) {
  loadTemplates({kClearer, kBunker, kCheap, kDear});
  Utility::getApplicationContext()->setFloat("animation.speed", 1.0f);
  Unit* a = spawn(0, 0, 4, 8);
  // The same template on both sides, so the defender is armed and strikes back.
  Unit* b = spawn(0, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  CombatJournal journal({EVENT_COMBAT_FINISHED});
  journal.watch(a, "A", {TASK_IMPACT_ANIMATION_FINISHED});
  journal.watch(b, "B", {TASK_IMPACT_ANIMATION_FINISHED});
  a->scheduleTask(CombatTaskData(TASK_ATTACK, a, b, false));
  EXPECT_LT(b->getCurrentHealth(), 100);
  EXPECT_LT(a->getCurrentHealth(), 100);
  // A's impact report comes first, then B's for the counter-attack, and the combat is announced as
  // finished after both.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"A task 67", "B task 67", "event 41 A B 1"}));
}

}  // namespace
}  // namespace attack
