/*
 * Follows a combat between two neighbouring units from the attack task to the finished event:
 * damage, counter-attack, spent attacks and ammunition, gold, and the preview shown on a first
 * tap. Animations are off, so the attacker's strike lands inside the attack task and the rest
 * waits for a skip task sent to the attacker. Tests therefore call attack and then skip, and may
 * look at the state in between. A journal records tasks and events by number, and a fixed seed
 * makes the damage predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AttackWorld.h"
#include "CombatJournal.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace attack {
namespace {

using dunefront::CalcDmgData;
using dunefront::Utility;

constexpr unsigned long kSeed = 90001;

// Template 0: an armed infantry (health 100, one attack, ammunition 5, gold 15); template 1 the
// same without a weapon.
const char* const kArmed =
    R"({"maxHealth":100,"goldDrop":15,"movement":[{}],"combat":[{"damage":30,"firingRange":1,"maxAmmunition":5,
        "maxNumAttacks":1,"strongAgainst":[1,1]}]})";
const char* const kUnarmed = R"({"maxHealth":100,"goldDrop":15,"movement":[{}]})";
// Differs from the armed template in damage, 50 against 30, which tells the two directions of a
// preview apart.
const char* const kHeavy =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":50,"firingRange":1,"maxNumAttacks":1,"maxAmmunition":5,
        "strongAgainst":[1,1]}]})";

// In the journal these are events 40, 41, 78, 30 and 18, in this order.
const std::vector<int> kCombatEvents = {EVENT_ATTACK_STARTED, EVENT_COMBAT_FINISHED, EVENT_UNIT_OUT_OF_AMMO,
                                        EVENT_KILL_GOLD_AWARDED, EVENT_UNIT_MARKED_AS_TARGET};

class CombatTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so the failure has to be
    // checked here.
    if (HasFatalFailure()) return;
    loadTemplates({kArmed, kUnarmed});
    // Speed 0 is what makes a combat stop after the first strike until it is skipped.
    Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
    for (int x = 4; x <= 7; ++x) reveal(x, 8);
  }
  void TearDown() override {
    // The recorder is a process-wide object, and some tests here switch replaying on.
    ActionRecorder::sharedInstance()->setReplaying(false);
    AttackWorld::TearDown();
  }

  // The two draws of a combat with a counter-attack, as the seeded generator gives them; the
  // generator is seeded again for the combat itself.
  static std::pair<int, int> expectedDraws(Unit* attacker, Unit* defender) {
    Utility::getRandom()->seed(kSeed);
    const int first = Utility::calculateDamage(attacker, defender, CalcDmgData(false, false, true));
    const int health = defender->getCurrentHealth();
    // The defender strikes back with the health it has left, so the first hit is applied before
    // the second draw. After a hit of 30, for example, the counter-attack is calculated for a
    // defender at 70.
    defender->reduceHealth(first);
    const int second = Utility::calculateDamage(defender, attacker, CalcDmgData(true, false, true));
    // Undoes the trial hit, so the real combat starts with the defender's former health.
    defender->setCurrentHealth(health, false);
    Utility::getRandom()->seed(kSeed);
    return {first, second};
  }

  static void attack(Unit* attacker, Unit* defender) {
    attacker->scheduleTask(CombatTaskData(TASK_ATTACK, attacker, defender, false));
  }
  // What the sender of an attack task does right after it while animations are off.
  static void skip(Unit* sender) { sender->scheduleTask(TaskData(OBJECT_TASK_SKIP)); }
};

// Looks at the combat at its two stops. After the attack task only the defender is hurt; after the
// skip the counter-attack has landed and the combat is reported as finished.
TEST_F(CombatTest, AtSpeedZeroTheCombatEndsInsideTheSkipWithTheSeededDraws) {
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(0, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  const auto [first, second] = expectedDraws(a, b);
  ASSERT_GT(first, 0);
  CombatJournal journal(kCombatEvents);
  // In the entries, task 65 is the finished attack and task 66 the start of the impact.
  journal.watch(a, "A", {OBJECT_TASK_ATTACK_HAS_FINISHED, TASK_START_IMPACT});
  journal.watch(b, "B", {OBJECT_TASK_ATTACK_HAS_FINISHED, TASK_START_IMPACT});

  attack(a, b);
  EXPECT_EQ(b->getCurrentHealth(), 100 - first);
  EXPECT_EQ(a->getCurrentHealth(), 100);
  EXPECT_TRUE(journal.with("event 41").empty()) << "the hit waits for the skip";
  EXPECT_EQ(journal.with("B task 66"), std::vector<std::string>{"B task 66 A,B p0"});

  skip(a);
  EXPECT_EQ(a->getCurrentHealth(), 100 - second);
  EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A B 1"});
  EXPECT_EQ(journal.with("event 40"), std::vector<std::string>{"event 40 A B 1"});
  // Both units are told of the end. The task carries the counter mark because the counter-attack
  // was the last strike, yet it still names A as attacker and B as defender.
  EXPECT_EQ(journal.with("task 65"),
            (std::vector<std::string>{"A task 65 A,B p0 counter", "B task 65 A,B p0 counter"}));
  // The strike and the counter-attack each spent an attack and a round.
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentAmmunition(), 4);
  EXPECT_EQ(b->getAttackHandlerComp()->getCurrentAmmunition(), 4);
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_EQ(b->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  // No area combat may be left noted in the context after a plain one.
  EXPECT_EQ(Utility::getApplicationContext()->getInt("aoe.combat"), -1);
  EXPECT_EQ(Utility::getApplicationContext()->get("aoe.initial.attacker"), nullptr);
}

TEST_F(CombatTest, ARefusedStartSpendsNothingExceptInAReplay) {
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(1, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  // Having no attack left is the reason for the refusal.
  a->getAttackHandlerComp()->setCurrentNumAttacks(0);
  CombatJournal journal(kCombatEvents);
  attack(a, b);
  skip(a);
  // The journal receives events for units it does not watch too, so an empty list means that no
  // event was sent.
  EXPECT_TRUE(journal.entries.empty());
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentAmmunition(), 5);
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_EQ(b->getCurrentHealth(), 100);

  ActionRecorder::sharedInstance()->setReplaying(true);
  attack(a, b);
  skip(a);
  EXPECT_LT(b->getCurrentHealth(), 100);
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentAmmunition(), 4);
  // A replay does not refuse the attack, and the count simply goes down from 0 to -1.
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentNumAttacks(), -1);
  EXPECT_EQ(journal.with("event 41").size(), 1u);
}

TEST_F(CombatTest, RunningOutOfAmmunitionIsAnnounced) {
  // The target is unarmed, so no counter-attack gets in the way.
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(1, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  // One round left: the strike takes it to 0, and event 78 reports the unit.
  a->getAttackHandlerComp()->setCurrentAmmunition(1);
  CombatJournal journal(kCombatEvents);
  journal.watch(a, "A", {});
  attack(a, b);
  skip(a);
  EXPECT_EQ(journal.with("event 78"), std::vector<std::string>{"event 78 A 0"});
  EXPECT_EQ(a->getAttackHandlerComp()->getCurrentAmmunition(), 0);
}

// The first row is the one where the counter-attack happens; each other row changes a single
// condition and must prevent it.
TEST_F(CombatTest, TheCounterAttackFollowsOnlyWhenEveryRuleAllowsIt) {
  const struct {
    const char* what;
    int defenderTemplate;
    std::function<void(Unit* b)> setUp;
    bool suppressAttack;
    bool counters;
  } cases[] = {
      {"an armed defender in reach", 0, [](Unit*) {}, false, true},
      {"no weapon", 1, [](Unit*) {}, false, false},
      {"no attacks left", 0, [](Unit* b) { b->getAttackHandlerComp()->setCurrentNumAttacks(0); }, false, false},
      {"no ammunition", 0, [](Unit* b) { b->getAttackHandlerComp()->setCurrentAmmunition(0); }, false, false},
      {"counter-attacks forbidden", 0, [](Unit* b) { b->getAttackHandlerComp()->setAllowCounterAttack(false); }, false,
       false},
      {"the defender dies", 0, [](Unit* b) { b->setCurrentHealth(1, false); }, false, false},
      {"the defender is suppressed", 0, [](Unit* b) { b->setSuppressed(true); }, false, false},
      {"a suppress attack", 0, [](Unit*) {}, true, false},
  };
  for (const auto& c : cases) {
    loadTemplates({kArmed, kUnarmed});
    Unit* a = spawn(0, 0, 4, 8);
    Unit* b = spawn(c.defenderTemplate, 1, 5, 8);
    ASSERT_NE(b, nullptr);
    // Conditions are set before the attack, because the defender's state decides about the
    // counter-attack.
    c.setUp(b);
    CombatJournal journal(kCombatEvents);
    journal.watch(a, "A", {});
    journal.watch(b, "B", {});
    // Built by hand because attack() has no way to set the suppress flag.
    CombatTaskData task(TASK_ATTACK, a, b, false);
    task.setIsSuppressAttack(c.suppressAttack);
    a->scheduleTask(task);
    skip(a);
    // Nothing but a counter-attack can hurt the attacker here, so its health tells whether one
    // took place.
    EXPECT_EQ(a->getCurrentHealth() < 100, c.counters) << c.what;
    // The combat has to be reported as finished once, with or without a counter-attack.
    EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A B 1"}) << c.what;
    // The next row builds a fresh pair on the same tiles.
    for (Unit* unit : {a, b}) {
      unit->disableEvents();
      unit->removeFromParent();
    }
  }
}

// The same kill is made twice, first for a human player and then for a computer one. The kill
// counts for the unit both times, but the 15 gold and its event come only the first time.
TEST_F(CombatTest, AComputerPlayersKillPaysNoGold) {
  const struct {
    bool attackerIsAi;
    int goldPaid;
  } cases[] = {{false, 15}, {true, 0}};
  for (const auto& c : cases) {
    loadTemplates({kArmed, kUnarmed});
    player(0)->setIsAI(c.attackerIsAi);
    Unit* a = spawn(0, 0, 4, 8);
    Unit* b = spawn(1, 1, 5, 8);
    ASSERT_NE(b, nullptr);
    // With 1 health left, the strike is sure to kill.
    b->setCurrentHealth(1, false);
    // The two rows are compared by difference, so gold from an earlier row does not matter.
    const int goldBefore = player(0)->getLocalGold();
    CombatJournal journal(kCombatEvents);
    journal.watch(b, "B", {});
    attack(a, b);
    skip(a);
    EXPECT_EQ(b->getCurrentHealth(), 0);
    EXPECT_FALSE(b->getIsAttackable());
    EXPECT_EQ(a->getKilledUnits(), 1);
    EXPECT_EQ(player(0)->getLocalGold() - goldBefore, c.goldPaid) << "computer " << c.attackerIsAi;
    // A computer player's kill sends no gold event at all, rather than one with the value 0.
    const std::vector<std::string> paid =
        c.goldPaid ? std::vector<std::string>{"event 30 B 15"} : std::vector<std::string>{};
    EXPECT_EQ(journal.with("event 30"), paid) << "computer " << c.attackerIsAi;
    for (Unit* unit : {a, b}) {
      unit->disableEvents();
      unit->removeFromParent();
    }
  }
}

TEST_F(CombatTest, TheHitOnlyContinuesTheWeaponThatStruckIt) {
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(0, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  CombatJournal journal(kCombatEvents);
  journal.watch(a, "A", {});
  journal.watch(b, "B", {});
  attack(a, b);
  // The parameter is the index of the weapon that reports its impact. The attacker has a single
  // weapon, index 0, so a report for index 1 must be ignored.
  a->scheduleTask(TaskData(TASK_IMPACT_ANIMATION_FINISHED, 1));
  EXPECT_EQ(a->getCurrentHealth(), 100) << "another weapon's report changes nothing";
  // The right index takes the place of the skip: the combat moves on and the defender strikes
  // back.
  a->scheduleTask(TaskData(TASK_IMPACT_ANIMATION_FINISHED, 0));
  EXPECT_LT(a->getCurrentHealth(), 100) << "the counter-attack struck";
  // The counter-attack's own impact is still open, so the combat is not finished yet.
  EXPECT_TRUE(journal.with("event 41").empty());
  skip(b);  // the counter-attack's sender skips its hit
  EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A B 1"});
}

// Two units each holding the other as their fight, as a watched replay can leave them when the
// computer's turn begins: one skip ends both fights and returns, instead of the skip passing
// between them until the stack runs out.
TEST_F(CombatTest, ASkipBetweenTwoUnitsInEachOthersFightReturns) {
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(0, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  CombatJournal journal(kCombatEvents);
  journal.watch(a, "A", {});
  journal.watch(b, "B", {});
  attack(a, b);
  // The second attack starts while the first still waits for its skip, which leaves each unit
  // holding the other as its opponent.
  attack(b, a);
  skip(a);
  EXPECT_FALSE(journal.with("event 41").empty()) << "the fight that was skipped ends";
  // Both skips have to return for the health checks below to be reached at all.
  skip(b);
  EXPECT_LT(a->getCurrentHealth(), 100);
  EXPECT_LT(b->getCurrentHealth(), 100);
}

// With both units hidden there is nothing to present, so the combat runs to its end without a
// skip, even though animations are off.
TEST_F(CombatTest, TwoHiddenUnitsFightInsideTheAttackTask) {
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(1, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  a->setHiddenState(1);
  b->setHiddenState(1);
  ASSERT_TRUE(a->getIsHidden());
  ActionRecorder::sharedInstance()->setReplaying(true);  // a hidden target is never refused in a replay
  CombatJournal journal(kCombatEvents);
  journal.watch(a, "A", {});
  journal.watch(b, "B", {TASK_START_IMPACT});
  attack(a, b);
  EXPECT_LT(b->getCurrentHealth(), 100);
  // Task 66 would mark the start of an impact animation on the target.
  EXPECT_TRUE(journal.with("task 66").empty()) << "nothing is presented";
  EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A B 1"});
}

// Plays the two taps on an enemy. The first marks the target and shows the expected damage without
// hurting it; the second sends the attack task.
TEST_F(CombatTest, TheFirstTapMarksAndPreviewsTheSecondAttacks) {
  // A heavier gun on the target, so its damage on the owner differs from the owner's on it.
  loadTemplates({kArmed, kUnarmed, kHeavy});
  Unit* a = spawn(0, 0, 4, 8);
  Unit* b = spawn(2, 1, 5, 8);
  ASSERT_NE(b, nullptr);
  CombatJournal journal(kCombatEvents);
  journal.watch(a, "A", {OBJECT_TASK_CLEAR_LAST_TARGET, TASK_HUD_COMBAT_PREVIEW, TASK_ATTACK});
  journal.watch(b, "B", {TASK_HUD_MARK_ATTACK_TARGET, TASK_HUD_COMBAT_PREVIEW});
  // Makes sure the two directions differ, so a preview calculated the wrong way round cannot pass
  // by chance.
  ASSERT_NE(Utility::calculateDamage(b, a, CalcDmgData(false, false, true, 0, true)),
            Utility::calculateDamage(a, b, CalcDmgData(false, false, true, 0, true)));
  // Selecting the attacker is what makes its weapon list the target as available.
  a->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED));
  ASSERT_TRUE(a->getAttackHandlerComp()->getAttackComps()[0]->isAvailableTarget(b));
  // Drops whatever the selection itself recorded.
  journal.entries.clear();

  a->scheduleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, b));
  // The preview must not depend on a random draw, since this value is calculated apart from the
  // one shown and has to match it.
  const int expected = Utility::calculateDamage(a, b, CalcDmgData(false, false, true, 0, true));
  // The old target is cleared first, then the new one is marked and previewed with 0, and the
  // attacker's own preview with the damage comes last.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"A task 58", "B task 38", "B task 40 A,B p0", "event 18 B 0",
                                                       "A task 40 A,B p" + std::to_string(expected)}));
  EXPECT_EQ(a->getContext()->getInt("selection.handled"), 1);
  EXPECT_EQ(b->getCurrentHealth(), 100);

  // A fortify cycle refreshes the owner's preview with the same damage as the first tap.
  journal.entries.clear();
  a->scheduleTask(TaskData(TASK_FORTIFY_CYCLE_END));
  EXPECT_EQ(journal.with("A task 40"), std::vector<std::string>{"A task 40 A,B p" + std::to_string(expected)});
  EXPECT_EQ(journal.with("B task 40"), std::vector<std::string>{"B task 40 A,B p0"});

  // The first tap left this flag at 1, so it is set back before the next tap is sent.
  a->getContext()->setInt("selection.handled", 0);
  journal.entries.clear();
  a->scheduleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, b));
  // Task 63 is the attack task, which the unit now sends itself instead of another preview.
  EXPECT_EQ(journal.with("A task 63"), std::vector<std::string>{"A task 63 A,B p0"});
  EXPECT_LT(b->getCurrentHealth(), 100);
  // Finishes the combat that the second tap opened.
  skip(a);
}

}  // namespace
}  // namespace attack
