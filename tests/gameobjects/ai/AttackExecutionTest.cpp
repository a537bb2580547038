/*
 * Follows AttackOrder through an attack: choosing a target, approaching it, firing, waiting for
 * suppression or reaction fire, and reporting that a unit's step is over. Tests of the outcome
 * play a whole computer turn and read attacks and moves from the journal. Tests of the timing
 * gather the candidates with preOrderExecutionCalculation, set a completion callback, call execute
 * and step frames to see when the report comes. Event hooks reach into the middle of an attack or
 * a walk. Where a test loops over cases, it usually rebuilds the computer side in between, because
 * squads and priorities would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AttackOrderWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TaskJournal.h"
#include "base/AutoreleasePool.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// 0: a shooter of range 3 that fortifies nowhere. 1: an unarmed target. 2: a suppressor of range
// 2. 3: a unit that cannot stand on sand.
const char* const kShooter =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":6,"movement":[{}],"combat":[{"damage":10,"firingRange":3,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1,1,1,1,1,1,1,1]}]})";
// Unarmed, so any damage or death in these tests comes from the computer's side or from the test
// itself.
const char* const kTarget = R"({"maxHealth":100,"sightRange":2,"movement":[{}]})";
const char* const kSuppressor =
    R"({"maxHealth":100,"sightRange":5,"maxActionPoints":4,"movement":[{}],"combat":[{"damage":20,"firingRange":2,
        "maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1,1,1,1,1,1,1,1]}],
        "suppression":[{"multipliedDmg":2,"reducedDmg":1,"ammoConsumption":1}]})";
// The cost of -1 for tile category 0 makes that ground impassable for this unit, which is what
// starts the move off the tile.
const char* const kStranded =
    R"({"maxHealth":100,"sightRange":3,"maxActionPoints":3,"movement":[{"costOverrides":[{"tileCategory":0,"cost":-1}]}],
        "combat":[{"damage":10,"firingRange":1,"maxNumAttacks":1,"maxAmmunition":5,"strongAgainst":[1,1]}]})";

class AttackExecutionTest : public AttackOrderWorld {
 protected:
  void SetUp() override {
    AttackOrderWorld::SetUp();
    if (HasFatalFailure()) return;
    loadTemplates({kShooter, kTarget, kSuppressor, kStranded}, true);
    makeComputerSide();
    journal_.listen({EVENT_ATTACK_STARTED, EVENT_COMBAT_FINISHED, EVENT_MOVEMENT_STARTED, EVENT_UNIT_DESTROYED});
  }
  void TearDown() override {
    // The journal lets go of the units it watches before the base class takes the world down.
    journal_.detach();
    AttackOrderWorld::TearDown();
  }
  // Attacks the journal saw from the named attacker on the named target.
  int attacks(const std::string& attacker, const std::string& target) const {
    // The space at the end closes the target's name, so that "T" does not also count entries for a
    // longer name that begins with T.
    return static_cast<int>(journal_.startingWith("event 40 " + attacker + " " + target + " ").size());
  }

  battlefield::TaskJournal journal_;
};

// Both shooters stand within three tiles of the target, so each fires once from where it is.
TEST_F(AttackExecutionTest, EveryMemberAttacksTheEnemyInRangeAndTheTurnEnds) {
  Unit* a = member(0, 2, 8);
  Unit* b = member(0, 2, 7);
  Unit* target = enemy(1, 4, 8);
  revealBox(0, 6, 8, 9);
  journal_.watch(a, "A", {});
  journal_.watch(b, "B", {});
  journal_.watch(target, "T", {});
  giveOrder(1, 4, 8, 2);
  ASSERT_TRUE(runComputerTurn());
  EXPECT_EQ(attacks("A", "T"), 1);
  EXPECT_EQ(attacks("B", "T"), 1);
  EXPECT_LT(target->getCurrentHealth(), 100);
  EXPECT_EQ(a->getMapPositionX(), 2) << "a unit in range does not move";
}

// The two cases lie on either side of the limit: -100 rules the target out and -99 still allows
// the attack. A ruled-out target stays in the candidate list and is passed over only when an
// attack is chosen.
TEST_F(AttackExecutionTest, APriorityBelowMinus99KeepsATargetOutOfEveryAttack) {
  struct Case {
    int priority;
    bool attacked;
  };
  for (const Case& c : {Case{-100, false}, Case{-99, true}}) {
    SCOPED_TRACE(c.priority);
    Unit* a = member(0, 2, 8);
    Unit* target = enemy(1, 4, 8);
    revealBox(0, 6, 8, 9);
    journal_.watch(a, "A", {});
    journal_.watch(target, "T", {});
    // The number here is the target's template id, passed with true. Calls that pass the id of a
    // single unit use false.
    AttackOrder::setPriority(1, c.priority, true);
    AttackOrder* order = giveOrder(1, 4, 8, 2);
    ASSERT_TRUE(runComputerTurn());
    EXPECT_EQ(attacks("A", "T"), c.attacked ? 1 : 0);
    EXPECT_EQ(target->getCurrentHealth() < 100, c.attacked);
    if (!c.attacked) {
      EXPECT_EQ(order->getPossibleTargets().size(), 1u) << "it stays a candidate";
    }
    // Detaching ends the journal's listening too, so it has to listen again, and the old entries
    // go so that the next case counts from zero.
    journal_.detach();
    journal_.entries.clear();
    journal_.listen({EVENT_ATTACK_STARTED});
    dropComputerSide();
    removeUnit(target);
    // Priorities are kept statically and would otherwise still apply in the next case and in later
    // tests.
    AttackOrder::clearPriorities();
    makeComputerSide();
  }
}

TEST_F(AttackExecutionTest, FlagTwelveNeverApproachesAndTheFallbackFiresAtWhatIsInRange) {
  Unit* a = member(0, 2, 8);
  Unit* far = enemy(1, 6, 8);
  Unit* near = enemy(1, 3, 7);
  revealBox(0, 6, 8, 9);
  journal_.watch(a, "A", {});
  journal_.watch(far, "F", {});
  journal_.watch(near, "N", {});
  // The far unit gets by far the higher priority but is four tiles away, one beyond the range.
  // With flag 12 the attacker may not walk there, so the shot goes to the near unit.
  AttackOrder::setPriority(far->getID(), 1000, false);
  giveOrder(1, 5, 8, 3, {12});
  ASSERT_TRUE(runComputerTurn());
  EXPECT_TRUE(journal_.startingWith("event 53").empty());
  EXPECT_EQ(a->getMapPositionX(), 2);
  EXPECT_EQ(attacks("A", "N"), 1);
  EXPECT_EQ(attacks("A", "F"), 0);
}

// Attacker and target are five tiles apart and the weapon reaches three, so at least two tiles
// have to be walked before the shot.
TEST_F(AttackExecutionTest, ATargetOutOfRangeIsApproachedThenAttacked) {
  Unit* a = member(0, 1, 8);
  Unit* target = enemy(1, 6, 8);
  revealBox(0, 6, 8, 9);
  journal_.watch(a, "A", {});
  journal_.watch(target, "T", {});
  AttackOrder* order = giveOrder(1, 6, 8, 2);
  ASSERT_TRUE(runComputerTurn());
  EXPECT_GT(a->getMapPositionX(), 1) << "the unit moved toward its target";
  EXPECT_EQ(attacks("A", "T"), 1);
  EXPECT_TRUE(order->getChildOrders().empty()) << "a reported approach is not kept";
}

// The order remembers its target while the attacker walks. If the target leaves in that time, the
// order has to drop it both as the current target and as a candidate, because the unit may no
// longer exist when the walk ends.
TEST_F(AttackExecutionTest, ATargetThatLeavesDuringTheApproachIsNotReachedAfterwards) {
  struct Case {
    const char* what;
    GameEvent event;
  };
  const Case cases[] = {{"destroyed", EVENT_UNIT_DESTROYED}, {"removed", EVENT_UNIT_REMOVED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* attacker = member(0, 1, 8);
    Unit* target = enemy(1, 6, 8);
    Unit* other = enemy(1, 7, 7);
    revealBox(0, 6, 8, 9);
    AttackOrder::setPriority(target->getID(), 500, false);
    AttackOrder* order = giveOrder(1, 6, 8, 2);
    int walks = 0;
    EventHook onMove(EVENT_MOVEMENT_STARTED, [&](const Message&) {
      // Counts every walk but acts only on the first, and only if the order is really heading for
      // the prioritised target.
      if (walks++ > 0 || order->getCurrentTarget().target != target) return;
      // The target leaves the match while the attacker walks; nothing else holds it.
      if (c.event == EVENT_UNIT_DESTROYED) target->setCurrentHealth(0, false);
      GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(c.event, 0, 0, target));
      removeUnit(target);
    });
    ASSERT_TRUE(runComputerTurn());
    EXPECT_GE(walks, 1) << "the approach started";
    // Compares pointers only. The target is gone by now and must not be read.
    EXPECT_NE(order->getCurrentTarget().target, target);
    for (const AttackTarget& candidate : order->getPossibleTargets()) EXPECT_NE(candidate.target, target);
    EXPECT_EQ(other->getCurrentHealth(), 100) << "out of reach after the walk";
    removeUnit(other);
    removeUnit(attacker);
    dropComputerSide();
    AttackOrder::clearPriorities();
    makeComputerSide();
  }
}

// The attacker dies inside its own attack, so the end of suppression fire has to close the step in
// place of the normal end of the attack. The report follows a frame later, and the list must hold
// the unit exactly once.
TEST_F(AttackExecutionTest, AUnitKilledBySuppressionFireDuringItsAttackEndsItsStepOnce) {
  Unit* a = member(0, 2, 8);
  Unit* target = enemy(1, 4, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  EventHook onAttack(EVENT_ATTACK_STARTED, [&](const Message&) {
    // Fire the unit walked into before its shot lands.
    a->setCurrentHealth(0, false);
    GameEventDispatcher::sharedInstance()->sendMessage(
        UnitInteractionMessage(EVENT_SUPPRESSION_ATTACK_FINISHED, target, a, 0));
  });
  std::vector<Unit*> reported;
  ai()->setSkipping(true);
  order->preOrderExecutionCalculation(nullptr);
  order->setCompletionCallback([&](bool, Unit* unit, Order*) { reported.push_back(unit); });
  order->execute(a);
  EXPECT_FALSE(order->isWaitingForAttack());
  EXPECT_TRUE(reported.empty()) << "the step ends a frame later";
  frames(3);
  EXPECT_EQ(reported, (std::vector<Unit*>{a}));
}

// The wait has two parts, the combat and the reaction fire that began during it, and it ends only
// when both are over. Even then the report does not come from inside the event but in a following
// frame.
TEST_F(AttackExecutionTest, AfterAttackWaitsForTheEndOfReactionFire) {
  Unit* a = member(0, 2, 8);
  Unit* target = enemy(1, 4, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  // Reaction fire begins inside the attack, before the combat reports its end.
  EventHook onAttack(EVENT_ATTACK_STARTED, [](const Message&) {
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_COUNTER_ATTACKS_STARTED, 0, 0));
  });
  int completions = 0;
  ai()->setSkipping(true);  // as during the computer's own turn
  order->preOrderExecutionCalculation(nullptr);
  order->setCompletionCallback([&](bool, Unit*, Order*) { ++completions; });
  order->execute(a);
  EXPECT_LT(target->getCurrentHealth(), 100);
  EXPECT_TRUE(order->isWaitingForAttack()) << "the combat's end alone does not end the wait";
  EXPECT_TRUE(order->getCounterAttacksRunning());
  // Gives a report that comes too early the time to show up.
  frames(3);
  EXPECT_EQ(completions, 0);

  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_COUNTER_ATTACKS_FINISHED, 0, 0));
  EXPECT_FALSE(order->isWaitingForAttack());
  EXPECT_EQ(completions, 0) << "the continuation runs a frame later";
  frames(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(AttackExecutionTest, SuppressionIsUsedUnlessTheExpectedDamageKills) {
  Unit* s = member(2, 2, 8);
  Unit* target = enemy(1, 3, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 3, 8, 1, {14});
  const int expected = dunefront::Utility::calculateDamage(s, target, dunefront::CalcDmgData(false, false, false));
  // Above 1, so that the last case still leaves the target with at least one point of health.
  ASSERT_GT(expected, 1);
  struct Case {
    const char* what;
    int health;
    bool suppress;
  };
  // Suppression is skipped only if the expected damage exceeds the health. Damage equal to the
  // health still suppresses, and one point less health makes the normal attack the choice.
  const Case cases[] = {
      {"health well above the expected damage", 100, true},
      {"expected damage equal to the health", expected, true},
      {"one point more than the health kills", expected - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target->setCurrentHealth(c.health, false);
    EXPECT_EQ(order->checkUseSuppression(s, AttackTarget{0, -1, -1, target}), c.suppress);
  }
  AttackOrder* plain = giveOrder(1, 3, 8, 1);
  target->setCurrentHealth(100, false);
  EXPECT_FALSE(plain->checkUseSuppression(s, AttackTarget{0, -1, -1, target})) << "without flag 14";
  Unit* shooter = member(0, 2, 7);
  EXPECT_FALSE(order->checkUseSuppression(shooter, AttackTarget{0, -1, -1, target})) << "without a suppressor";
}

// With a share of 0.3 a roll has to stay within 30 of 100: 28 suppresses, while 31 and 53 do not.
// The rolls draw on the player's own seed source, and comparing the game's seed before and after
// shows that its generator was left alone.
TEST_F(AttackExecutionTest, ASuppressionPercentageRollsOnTheComputersOwnSeeds) {
  Unit* s = member(2, 2, 8);
  Unit* target = enemy(1, 3, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 3, 8, 1, {14});
  order->setUseSuppressionPerc(0.3f);
  const unsigned long gameSeed = dunefront::Utility::getRandomSeed();
  // The rolls of these seeds: 28, 31 and 53 out of 100.
  const struct {
    unsigned long seed;
    bool suppress;
  } cases[] = {{33, true}, {36, false}, {1, false}};
  for (const auto& c : cases) {
    AiPlayer::setSeedSource([seed = c.seed] { return seed; });
    EXPECT_EQ(order->checkUseSuppression(s, AttackTarget{0, -1, -1, target}), c.suppress) << c.seed;
  }
  EXPECT_EQ(dunefront::Utility::getRandomSeed(), gameSeed) << "the game's generator is never drawn";
}

TEST_F(AttackExecutionTest, ALaunchedSuppressionEndsWithItsMarkEvent) {
  Unit* s = member(2, 2, 8);
  enemy(1, 3, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 3, 8, 1, {14});
  ai()->setSkipping(true);  // as during the computer's own turn
  order->preOrderExecutionCalculation(nullptr);
  int completions = 0;
  order->setCompletionCallback([&](bool, Unit*, Order*) { ++completions; });
  order->execute(s);
  // Waits up to ten frames and stops at the first report. The count below must then be exactly
  // one.
  for (int i = 0; i < 10 && completions == 0; ++i) frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(order->isWaitingForSuppression());
}

TEST_F(AttackExecutionTest, AUnitIsSentOffAnImpassableTileOncePerComputerTurn) {
  Unit* stranded = member(3, 2, 8);
  revealBox(0, 6, 8, 9);
  AttackOrder* order = giveOrder(1, 4, 8, 2);
  EXPECT_TRUE(order->checkMoveOutBorder(stranded));
  order->preOrderExecutionCalculation(nullptr);
  order->execute(stranded);
  // The unit is listed once although both the check above and the execution dealt with it. This
  // list is what keeps it from being sent off again in the same turn.
  EXPECT_EQ(order->getBorderMoveIds(), (std::vector<int>{stranded->getID()}));
  EXPECT_FALSE(order->checkMoveOutBorder(stranded)) << "a second call in the same turn goes straight to choosing";
  frames(3);
  // The start of the next calculation empties the list, so a unit that is still stranded can be
  // sent off again.
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, ai()));
  EXPECT_TRUE(order->getBorderMoveIds().empty());
  Unit* standing = member(0, 2, 7);
  EXPECT_FALSE(order->checkMoveOutBorder(standing));
}

// There is no enemy on the map, so the candidate list stays empty. The order completes and reports
// inside execute, without a frame in between.
TEST_F(AttackExecutionTest, ASingleOrderWithoutTargetsCompletesAtOnce) {
  Unit* a = member(0, 2, 8);
  revealBox(0, 6, 8, 9);
  auto* order = AttackOrder::createAttackOrder(map()->getTile(6, 8), -1, 1, true);
  int completions = 0;
  order->setCompletionCallback([&](bool, Unit*, Order*) { ++completions; });
  order->preOrderExecutionCalculation(nullptr);
  order->execute(a);
  EXPECT_TRUE(order->IsCompleted());
  EXPECT_EQ(completions, 1);
}

// A move the order starts may never report: its walk refused (a hidden unit on the path), or the
// match over first. Once the squad lets
// the order go, the order, the move and the hold on the unit go with it.
TEST_F(AttackExecutionTest, AMoveThatNeverReportsHoldsNeitherItsOrderNorItsUnit) {
  // Returning true takes the task over, so the walk does not begin and the report the order waits
  // for does not come.
  struct RefusedWalk : ITaskCatcher {
    bool catchTask(const TaskData&, GameObject*) override { return true; }
  };
  struct Case {
    const char* what;
    int templateId;
    int x;
  };
  const Case cases[] = {{"the approach to a target out of range", 0, 1}, {"the move off an impassable tile", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit* a = member(c.templateId, c.x, 8);
    Unit* target = enemy(1, 6, 8);
    revealBox(0, 6, 8, 9);
    RefusedWalk refused;
    a->addTaskCatcher(TASK_START_MOVEMENT, &refused);
    // Clears references that are only waiting for the pool, so the count taken next is a true
    // baseline for the comparison at the end.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    const unsigned unitHolds = a->getReferenceCount();
    AttackOrder* order = giveOrder(1, 6, 8, 2);
    // The test keeps a reference of its own to the order, and later one to the move, so it can
    // still read their counts after everyone else has let go.
    order->retain();
    EXPECT_FALSE(runComputerTurn(60)) << "the squad waits for the move's report";
    std::vector<Order*> moves;
    for (Order* started : Order::getOrderList()) {
      if (started->getType() == Order::ORDER_TYPE_MOVE) moves.push_back(started);
    }
    ASSERT_EQ(moves.size(), 1u) << "no move was started, or more than one";
    Order* move = moves.front();
    move->retain();

    // The holds are undone from the outside in: the squad lets go of the order, the order of its
    // move, and the move of the unit. At each step a count of 1 means that only the test's own
    // reference is left. The pool is cleared each time so that pending releases are included.
    ai()->getAiData()->getSquadData(1)->clearMainOrders();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(order->getReferenceCount(), 1u) << "the move still holds the order it never reported to";
    order->release();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(move->getReferenceCount(), 1u) << "the order's end did not let go of its move";
    EXPECT_FALSE(move->getCompletionCallback()) << "the move would still report to the order";
    move->release();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(a->getReferenceCount(), unitHolds) << "the unit is still held for a report that cannot come";

    // The catcher is a local of this pass, so the unit has to forget it before the pass ends.
    a->removeTaskCatcher(&refused);
    removeUnit(target);
    removeUnit(a);
    dropComputerSide();
    makeComputerSide();
  }
}

}  // namespace
