/*
 * Checks suppression: a unit pins an enemy with a weak marking shot, and a later move or attack of
 * the victim's own is held until a suppression attack on it has ended. The usual path is pair() to
 * place both units, markVictim() to fire the marking shot and orderMove() to provoke the attack,
 * while the journal records the events. A static flag, read through isTaskCatchHandled(), is set
 * while an order is held and is shared by all suppressions. Other tests cover the choice of
 * targets, what ends a suppression, saving and the damage values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CamoWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "record/SerializableUnit.h"
#include "scenes/GameScene.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"

namespace camotest {
namespace {

// In this order the first four are logged as events 49, 50, 51 and 52: marking shot begun and
// finished, suppression attack begun and finished. The last is event 18, sent when a first tap
// marks a unit.
const std::vector<int> kSuppressionEvents = {EVENT_SUPPRESSION_MARKED, EVENT_SUPPRESSION_MARK_FINISHED,
                                             EVENT_SUPPRESSION_ATTACK, EVENT_SUPPRESSION_ATTACK_FINISHED,
                                             EVENT_UNIT_MARKED_AS_TARGET};

class SuppressionTest : public CamoWorld {
 protected:
  // The L MG infantry with an X AT infantry beside it, both watched, the suppression events heard.
  void pair(Spot at = kDesert, int victimTemplate = kEnemyAtInfantry) {
    suppressor = spawn(kMgInfantry, 0, at);
    victim = spawn(victimTemplate, 1, besideOf(at));
    ASSERT_NE(suppressor, nullptr);
    ASSERT_NE(victim, nullptr);
    suppression = suppressionOf(suppressor);
    ASSERT_NE(suppression, nullptr);
    journal.entries.clear();
    journal.watch(suppressor, "L", {});
    journal.watch(victim, "X", {TASK_START_MOVEMENT});
    journal.listen(kSuppressionEvents);
  }
  void tap(Unit* unit) {
    // Cleared before each tap, so a value of 1 afterwards can only come from this tap.
    suppressor->getContext()->set("selection.handled", nullptr);
    suppressor->scheduleTask(ObjectTaskData(OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, unit));
  }
  // The marking shot through the order the second tap sends, run to its end.
  void markVictim() {
    // Gives the marking order directly, without entering the mode or offering targets, so the
    // tests of the later phases do not depend on the taps. The suppression has to outlast the
    // shot, which is why the victim is checked after event 50.
    suppressor->scheduleTask(UnitInteractionTaskData(TASK_MARK_SUPPRESS_TARGET, suppressor, victim));
    ASSERT_TRUE(runUntilEntry("event 50 L X 1")) << "the marking shot ends";
    ASSERT_EQ(suppression->getSuppressedUnit(), victim);
  }
  // The victim's side takes its turn (the suppressor's attacks refilled as at a turn change), and
  // the victim gets a path to the tile and orders the move.
  void orderMove(Spot to) {
    setActivePlayer(player(1));
    // The marking shot used up an attack, and a suppressor with none left does not catch the
    // order, so without the refill the move would simply go through.
    suppressor->getAttackHandlerComp()->fillNumAttacks();
    victim->setCurrentActionPoints(20);
    Path* path = Path::createPathToTargetTile(victim, to.x, to.y, true, false, true, 0, false);
    ASSERT_TRUE(path && path->getHasPath());
    // The order itself carries no path, so the path has to be in the victim's context before the
    // order is given.
    victim->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    victim->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  }
  bool moving(Unit* unit) const {
    auto* movement = dynamic_cast<UnitMovement*>(unit->getObjectComponent("move"));
    return movement && movement->isMoving();
  }
  void runMoveToEnd(Unit* unit) {
    // The limit of 200 frames ends the loop if a move never finishes, so the position checks after
    // it fail instead of the test hanging.
    for (int i = 0; i < 200 && moving(unit); ++i) frame();
  }

  Unit* suppressor = nullptr;
  Unit* victim = nullptr;
  SuppressionComponent* suppression = nullptr;
};

TEST_F(SuppressionTest, TheFirstTapMarksAndTheSecondFiresTheMarkingShot) {
  pair();
  Unit* notOffered = spawn(kEnemyTank, 1, Spot{5, 5});
  suppressor->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SuppressionComponent::kSuppressionMode));
  EXPECT_TRUE(suppression->isMarkingAsSuppressed());
  suppression->setAvailableTargets({victim}, false);
  ASSERT_TRUE(suppression->hasAvailableTargets());

  tap(notOffered);
  EXPECT_EQ(suppressor->getContext()->get("selection.handled"), nullptr) << "not among the targets";
  EXPECT_EQ(suppression->getMarkedUnit(), nullptr);

  // The first tap on an offered target sends event 18 and sets the marked unit but fires nothing.
  // The second tap suppresses the victim at once, before the shot has ended; event 50 then ends
  // the marking mode, not the suppression.
  tap(victim);
  EXPECT_EQ(suppression->getMarkedUnit(), victim) << "a preview only";
  EXPECT_EQ(suppressor->getContext()->getInt("selection.handled"), 1);
  EXPECT_EQ(journal.count("event 18 X"), 1);
  EXPECT_EQ(journal.count("event 49 L X 1"), 0);
  EXPECT_EQ(suppression->getSuppressedUnit(), nullptr);

  const int health = victim->getCurrentHealth();
  const int ammo = suppressor->getAttackHandlerComp()->getCurrentAmmunition();
  tap(victim);
  EXPECT_EQ(journal.count("event 49 L X 1"), 1);
  EXPECT_EQ(suppression->getSuppressedUnit(), victim);
  EXPECT_TRUE(victim->isSuppressed());
  ASSERT_TRUE(runUntilEntry("event 50 L X 1"));
  EXPECT_FALSE(suppression->isMarkingAsSuppressed());
  EXPECT_EQ(suppression->getSuppressedUnit(), victim) << "the suppression lasts past the shot";
  // The reduced damage of 1 and the random spread of at most 5, never the weapon's 22.
  EXPECT_GE(victim->getCurrentHealth(), health - 6);
  EXPECT_EQ(suppressor->getAttackHandlerComp()->getCurrentAmmunition(), ammo - suppression->getAmmoConsumption());
}

// The weapon hands its enemies in range to the suppression order: without it the order's taps
// found no target to mark.
TEST_F(SuppressionTest, EnteringTheOrderOffersTheWeaponsEnemiesInRange) {
  pair();
  spawn(kEnemyTank, 1, Spot{5, 5});  // out of range: not offered
  ASSERT_TRUE(suppressor->getIsMyTurn());
  suppressor->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SuppressionComponent::kSuppressionMode));
  frame();
  EXPECT_EQ(suppression->getAvailableTargets(), std::vector<Unit*>{victim});
  AttackComponent* weapon = suppressor->getCombatComp(victim);
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->getAvailableTargets().empty()) << "the weapon's own marks make way for the order's";

  tap(victim);
  EXPECT_EQ(suppression->getMarkedUnit(), victim);
}

TEST_F(SuppressionTest, InAReplayOneTapFires) {
  pair();
  suppressor->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SuppressionComponent::kSuppressionMode));
  suppression->setAvailableTargets({victim}, false);
  // Replay mode covers just the tap and is switched off before the checks, so that it does not
  // outlast the step it is meant for.
  setReplaying(true);
  tap(victim);
  setReplaying(false);
  EXPECT_EQ(journal.count("event 49 L X 1"), 1);
  EXPECT_EQ(suppression->getSuppressedUnit(), victim);
}

TEST_F(SuppressionTest, OnlyEnemiesThatCanBeSuppressedAreOfferedAndAllAreHeld) {
  pair();
  Unit* mg = spawn(kEnemyMgInfantry, 1, Spot{5, 5});
  // The list holds a reference to each enemy it offers. The victim's count rises to before + 1
  // with the first call, and the empty list at the end must give back what both earlier calls
  // took, or the victim would be kept alive.
  const unsigned int before = victim->getReferenceCount();
  suppression->setAvailableTargets({victim, mg}, false);
  EXPECT_EQ(suppression->getAvailableTargets(), std::vector<Unit*>{victim})
      << "a unit with a suppression ability and no cargo cannot be suppressed";
  EXPECT_EQ(victim->getReferenceCount(), before + 1) << "an offered enemy stays alive while offered";
  suppression->setAvailableTargets({victim, mg}, true);
  EXPECT_EQ(suppression->getAvailableTargets().size(), 2u) << "unfiltered without marking";
  suppression->setAvailableTargets({}, false);
  EXPECT_EQ(victim->getReferenceCount(), before);
}

TEST_F(SuppressionTest, AHeldMoveIsAnsweredByAFreeSuppressionAttackAndThenCarriedOut) {
  pair();
  markVictim();
  const int health = victim->getCurrentHealth();
  const int ammo = suppressor->getAttackHandlerComp()->getCurrentAmmunition();
  const Spot goal{victim->getMapPositionX(), victim->getMapPositionY() + 2};
  journal.entries.clear();
  // The order is caught inside this call: event 51 is logged and the shared flag is set before any
  // frame runs. Event 52 clears the flag, and the same order is then given again, this time with
  // no suppressor to hold it.
  orderMove(goal);
  EXPECT_EQ(journal.count("event 51 L X 1"), 1);
  EXPECT_FALSE(moving(victim)) << "the move is held back";
  EXPECT_TRUE(SuppressionComponent::isTaskCatchHandled());
  ASSERT_TRUE(runUntilEntry("event 52 L X 1"));
  EXPECT_FALSE(SuppressionComponent::isTaskCatchHandled());
  EXPECT_LT(victim->getCurrentHealth(), health);
  EXPECT_EQ(suppressor->getAttackHandlerComp()->getCurrentAmmunition(), ammo)
      << "the suppression attack costs no ammunition";
  EXPECT_EQ(suppression->getSuppressedUnit(), nullptr);
  EXPECT_FALSE(victim->isSuppressed());
  EXPECT_EQ(journal.count("X 72 0"), 2) << "the order, caught, then the same order again";
  runMoveToEnd(victim);
  EXPECT_EQ(victim->getMapPositionX(), goal.x);
  EXPECT_EQ(victim->getMapPositionY(), goal.y);
}

// A suppressor that could not fire would hold the order for good and leave every suppression of
// the match unable to catch: the order passes, and the victim stays pinned for its next one.
TEST_F(SuppressionTest, ASuppressorWithNoAttackLeftLetsTheOrderPass) {
  pair();
  markVictim();
  // The steps of orderMove() are repeated by hand because that helper refills the attacks, which
  // must stay at 0 here.
  setActivePlayer(player(1));
  suppressor->getAttackHandlerComp()->setCurrentNumAttacks(0);
  victim->setCurrentActionPoints(20);
  const Spot goal{victim->getMapPositionX(), victim->getMapPositionY() + 2};
  Path* path = Path::createPathToTargetTile(victim, goal.x, goal.y, true, false, true, 0, false);
  ASSERT_TRUE(path && path->getHasPath());
  victim->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  journal.entries.clear();
  victim->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  EXPECT_EQ(journal.count("event 51 L X 1"), 0) << "no suppression attack without an attack";
  EXPECT_FALSE(SuppressionComponent::isTaskCatchHandled());
  runMoveToEnd(victim);
  EXPECT_EQ(victim->getMapPositionX(), goal.x);
  EXPECT_EQ(victim->getMapPositionY(), goal.y);
  EXPECT_EQ(suppression->getSuppressedUnit(), victim);
}

TEST_F(SuppressionTest, OnTheLevelTheLMgPinsTheEntrenchedXMgWhoseMoveFollowsTheAttack) {
  // Where the level places it, built by the match's factory.
  victim = spawn(kEnemyMgInfantry, 1, kTrench);
  ASSERT_NE(victim, nullptr);
  // Here the victim has to stand on the given tile and the suppressor beside it, the reverse of
  // what pair() does, so the two are placed by hand.
  suppressor = spawn(kMgInfantry, 0, besideOf(kTrench));
  suppression = suppressionOf(suppressor);
  journal.watch(suppressor, "L", {});
  journal.watch(victim, "X", {TASK_START_MOVEMENT});
  journal.listen(kSuppressionEvents);
  markVictim();
  const Spot goal{kTrench.x + 2, kTrench.y - 2};
  journal.entries.clear();
  orderMove(goal);
  EXPECT_EQ(journal.count("event 51 L X 1"), 1);
  ASSERT_TRUE(runUntilEntry("event 52 L X 1"));
  runMoveToEnd(victim);
  EXPECT_EQ(victim->getMapPositionX(), goal.x);
  EXPECT_EQ(victim->getMapPositionY(), goal.y);
}

TEST_F(SuppressionTest, CounterAttacksAndReactionShotsPassUnheld) {
  pair();
  markVictim();
  struct Case {
    const char* what;
    bool counter;
    bool reaction;
  };
  // catchTask() returns true when it holds the order and false when the order may run. Both kinds
  // of shot must pass without a trace: the shared flag stays down, event 51 is absent and the
  // victim remains suppressed.
  for (const Case& c : {Case{"a counter-attack", true, false}, Case{"a reaction shot", false, true}}) {
    CombatTaskData shot(TASK_ATTACK, victim, suppressor, c.counter);
    shot.setIsReachtionShoot(c.reaction);
    EXPECT_FALSE(suppression->catchTask(shot, victim)) << c.what;
    EXPECT_FALSE(SuppressionComponent::isTaskCatchHandled()) << c.what;
  }
  EXPECT_EQ(journal.count("event 51 L X 1"), 0);
  EXPECT_EQ(suppression->getSuppressedUnit(), victim);
  // The victim's turn start refilled the marking shot's attack.
  suppressor->getAttackHandlerComp()->fillNumAttacks();
  CombatTaskData attack(TASK_ATTACK, victim, suppressor, false);
  EXPECT_TRUE(suppression->catchTask(attack, victim)) << "an attack of its own is held";
  EXPECT_EQ(journal.count("event 51 L X 1"), 1);
}

TEST_F(SuppressionTest, TheSuppressionEndsWithLostSightDeathCamouflageOrABunkerClear) {
  struct Case {
    const char* what;
    // The causes read suppressor and victim when they are called, through the captured this, so
    // they act on the pair of the current case although the table is built before pair() runs.
    std::function<void()> cause;
  };
  const Case cases[] = {
      {"lost sight, then a move ends",
       [this] {
         // The victim leaves player 0's visible enemies first, because the end of a movement is
         // the moment at which lost sight takes effect. The event alone changes nothing for a
         // victim still in sight.
         player(0)->removeFromVisibleEnemyUnits(victim);
         GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, nullptr));
       }},
      {"the victim died",
       [this] {
         victim->setCurrentHealth(0, false);
         GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DESTROYED, 0, 0, victim));
       }},
      {"the victim camouflaged",
       [this] {
         GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0, 0, victim));
       }},
      {"the suppressor's bunker was cleared", [this] {
         GameEventDispatcher::sharedInstance()->sendMessage(
             UnitInteractionMessage(EVENT_BUNKER_CLEARED, victim, suppressor, 0));
       }}};
  const Spot spots[] = {Spot{4, 1}, Spot{10, 1}, Spot{4, 7}, Spot{10, 10}};
  int i = 0;
  for (const Case& c : cases) {
    // The labels L and X pass to a new pair in each case, so the journal lets go of the old units
    // first.
    journal.detach();
    pair(spots[i++]);
    markVictim();
    c.cause();
    EXPECT_EQ(suppression->getSuppressedUnit(), nullptr) << c.what;
    EXPECT_FALSE(victim->isSuppressed()) << c.what;
  }
}

TEST_F(SuppressionTest, ItLastsThroughTheOpponentsTurnAndEndsWhenThatTurnEnds) {
  struct Case {
    const char* what;
    int gameMode;
    bool suppressorsTurn;
    bool ends;
  };
  // The event names no side, so the active player tells whose turn ends. With player 0 active the
  // victim's turn is still to come and the suppression stays; with player 1 active that turn is
  // over and it ends. In mode 6 the same event with player 1 active leaves it in place.
  const Case cases[] = {{"its own turn ends", 0, true, false},
                        {"the other side's turn ends", 0, false, true},
                        {"the other side's turn ends in the lobby mode", 6, false, false}};
  const Spot spots[] = {Spot{4, 1}, Spot{10, 1}, Spot{4, 7}};
  int i = 0;
  for (const Case& c : cases) {
    pair(spots[i++]);
    markVictim();
    GameScene* match = GameScene::create();
    match->setGameMode(c.gameMode);
    cocos2d::Director::getInstance()->pushScene(match);
    // The director switches scenes on its next step, so a step must come before the running scene
    // is compared. The same holds after popScene(), which has to take effect before the next case.
    driver()->step();
    ASSERT_EQ(cocos2d::Director::getInstance()->getRunningScene(), match);
    setActivePlayer(c.suppressorsTurn ? player(0) : player(1));
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_ENDED, 0, 0));
    EXPECT_EQ(suppression->getSuppressedUnit() == nullptr, c.ends) << c.what;
    cocos2d::Director::getInstance()->popScene();
    driver()->step();
    setActivePlayer(player(0));
  }
}

TEST_F(SuppressionTest, ASeenLivingVictimStaysSuppressedThroughUnrelatedEvents) {
  pair();
  markVictim();
  // Either event can end a suppression under other conditions: the first if the victim is out of
  // sight, the second if it names the victim. Here the victim is visible and the second names the
  // suppressor.
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_MOVEMENT_FINISHED, 0, 0, nullptr));
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0, 0, suppressor));
  EXPECT_EQ(suppression->getSuppressedUnit(), victim);
}

TEST_F(SuppressionTest, AVictimStoredAfterItsSuppressorIsRestoredWhenItIsCreated) {
  pair();
  SerializableUnit saved;
  saved.suppressedUnitId = 4711;
  // No unit 4711 exists yet, so loading can keep just the id; the pointer stays null until a unit
  // with that id is created and the events are drained.
  suppressor->scheduleTask(UnitSorageTaskData(TASK_LOAD_UNIT_STATE, &saved));
  EXPECT_EQ(suppression->getSuppressedUnit(), nullptr);
  EXPECT_EQ(suppression->getSuppressedUnitId(), 4711);
  spawn(kEnemyTank, 1, Spot{5, 5});
  EXPECT_EQ(suppression->getSuppressedUnit(), nullptr) << "another unit's creation resolves nothing";
  Unit* late =
      UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(4711, kEnemyAtInfantry, 1, 5, 6, 0, nullptr);
  ASSERT_NE(late, nullptr);
  drainEvents();
  EXPECT_EQ(suppression->getSuppressedUnit(), late);
  EXPECT_TRUE(late->isSuppressed());

  SerializableUnit written;
  suppressor->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &written));
  EXPECT_EQ(written.suppressedUnitId, 4711);
}

TEST_F(SuppressionTest, TheMarkingShotAndTheSuppressionAttackReplaceTheWeaponsDamage) {
  pair();
  Unit* bystander = spawn(kEnemyAtInfantry, 1, Spot{5, 5});
  // The same damage data serves all four calculations, so the differences come from the
  // suppressor's state at the time: idle, in marking mode or during the suppression attack.
  const dunefront::CalcDmgData plainShot(false, false, false);
  const int plain = dunefront::Utility::calculateDamage(suppressor, victim, plainShot);
  suppressor->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, SuppressionComponent::kSuppressionMode));
  const int marking = dunefront::Utility::calculateDamage(suppressor, victim, plainShot);
  suppressor->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, SuppressionComponent::kSuppressionMode));
  markVictim();
  suppressor->getAttackHandlerComp()->fillNumAttacks();
  // Starts the attack without a held order. The next two values are taken while it still runs, and
  // the lowered damage must apply to the victim but not to the bystander.
  suppression->doSuppressAttack();
  const int suppressing = dunefront::Utility::calculateDamage(suppressor, victim, plainShot);
  const int other = dunefront::Utility::calculateDamage(suppressor, bystander, plainShot);
  struct Row {
    const char* what;
    int damage;
    int base;
  };
  // The MG's weapon does 22; the shipped record gives 1 for the marking shot and 2 for the attack.
  for (const Row& r : {Row{"plain", plain, 22}, Row{"marking shot", marking, 1},
                       Row{"suppression attack", suppressing, 2}, Row{"another target during the attack", other, 22}}) {
    // The plain damage divided by 22 is the factor that the situation puts on the base damage, and
    // the other rows must show the same factor. For a plain damage of 22 it is 1, and the rows
    // give 22, 1, 2 and 22. The added 0.001 keeps a product such as 21.9999 from being cut to 21.
    const float scale = static_cast<float>(plain) / 22.0f;
    EXPECT_EQ(r.damage, static_cast<int>(scale * static_cast<float>(r.base) + 0.001f)) << r.what;
  }
  EXPECT_LT(marking, suppressing);
  EXPECT_LT(suppressing, plain);
  runUntilEntry("event 52 L X 1");
}

TEST_F(SuppressionTest, ASecondMatchSuppressesAfterTheFirstEndedDuringTheAttack) {
  pair();
  markVictim();
  orderMove(Spot{victim->getMapPositionX(), victim->getMapPositionY() + 2});
  ASSERT_TRUE(SuppressionComponent::isTaskCatchHandled()) << "the first match ends inside the attack";
  // The world is replaced inside the test while an order is still held. The flag is static and
  // outlives the units, so it has to be cleared between the matches; otherwise no move in the
  // second one could be held.
  CamoWorld::TearDown();
  CamoWorld::SetUp();
  // A failed ASSERT inside SetUp() leaves just SetUp(), so the failure is asked for here before
  // the new world is used.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(SuppressionComponent::isTaskCatchHandled());
  // Until pair() sets them again, the fixture's three pointers still refer to objects of the first
  // match.
  pair(Spot{10, 1});
  markVictim();
  journal.entries.clear();
  orderMove(Spot{victim->getMapPositionX(), victim->getMapPositionY() + 2});
  EXPECT_EQ(journal.count("event 51 L X 1"), 1) << "the second match's move is held";
  EXPECT_TRUE(runUntilEntry("event 52 L X 1"));
}

}  // namespace
}  // namespace camotest
