/*
 * Drives captures through scheduled tasks in a small level and checks who ends up owning the
 * target, which marks the search leaves and in which order units and listeners hear of it. An
 * order makes the captor hold its target at once, an adjacent capture starts after frames have
 * run, and the end is reported to target, captor and event listeners. The journal records this as
 * text lines, so most order checks compare indices in it. Finish events may sit in a queue, so
 * tests for a human player call drainEvents before counting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SupplyWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

namespace supplytest {
namespace {

class CaptureTest : public SupplyWorld {
 protected:
  // Asks the captor's own list of marks, so the answer depends on the last search or clear of this
  // captor and not on the target alone.
  bool marked(Unit* captor, Unit* target) { return captorOf(captor)->isCaptureTarget(target); }
  void order(Unit* captor, Unit* target) {
    captor->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_START, captor, target));
  }
  // A unit line in the journal reads label, task number, value, and an event line reads event
  // number, both labels, flag. In the checks below 96 is the finish task and 72 the start of a
  // move, while events 58, 59 and 60 are started, finished and succeeded. Watch before giving the
  // order, because a move or a cancellation can be reported inside the order itself.
  void watchCapture(Unit* captor, Unit* target) {
    journal.watch(captor, "c", {TASK_CAPTURE_FINISHED, TASK_START_MOVEMENT, OBJECT_TASK_CHANGE_VALUES});
    journal.watch(target, "t", {TASK_CAPTURE_FINISHED});
    journal.listen({EVENT_CAPTURE_STARTED, EVENT_CAPTURE_FINISHED, EVENT_CAPTURE_SUCCEEDED});
  }
  // Frames until the captor holds no capture; false when it still does after the limit.
  bool runCapture(Unit* captor, int frames = 200) {
    // The loop ends at once when no capture is held, so a refused order also returns true. Callers
    // therefore check the owner or the events as well.
    for (int i = 0; i < frames && captorOf(captor)->getActiveUnit(); ++i) frame();
    return captorOf(captor)->getActiveUnit() == nullptr;
  }
};

TEST_F(CaptureTest, AFuelLessCaptorNeedsNoPathAFuelConsumerAPayableOne) {
  Unit* crates = spawn(kCrates, -1, 12, 1);
  Unit* infantry = spawn(kInfantry, 0, 10, 1);
  Unit* tank = spawn(kLeaderTank, 0, 10, 2);
  ASSERT_FALSE(infantry->consumesFuel());
  ASSERT_TRUE(tank->consumesFuel());
  EXPECT_TRUE(captorOf(infantry)->calculateCaptureTargets(false, false)) << "its fuel of 0 pays no path";
  EXPECT_TRUE(marked(infantry, crates));
  EXPECT_TRUE(captorOf(tank)->calculateCaptureTargets(false, false));
  EXPECT_TRUE(marked(tank, crates));
  tank->setCurrentFuel(0);
  // The first search marked the crates for the tank. Without this clear, that old mark could be
  // mistaken for a result of the search with an empty tank.
  captorOf(tank)->clearCaptureTargets();
  EXPECT_FALSE(captorOf(tank)->calculateCaptureTargets(false, false));
  EXPECT_FALSE(marked(tank, crates));
  captorOf(infantry)->clearCaptureTargets();
  // With the first argument true the search still reports that a target exists but leaves the list
  // alone. The clear just before makes the empty list below meaningful.
  EXPECT_TRUE(captorOf(infantry)->calculateCaptureTargets(true, false));
  EXPECT_TRUE(captorOf(infantry)->getCaptureTargets().empty()) << "a check marks nothing";
}

TEST_F(CaptureTest, ADefendedBuildingIsNeverMarked) {
  // Level 90001: the crates beside the neutral MG nest, the X HQ beside its tank destroyer.
  Unit* crates = spawn(kCrates, -1, 9, 5);
  Unit* nest = spawn(kMgNest, -1, 9, 4);
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);
  Unit* destroyer = spawn(kEnemyTankDestroyer, 1, 13, 7);
  ASSERT_EQ(PathFinder::getDistance(9, 5, 9, 4), 1);
  ASSERT_EQ(PathFinder::getDistance(14, 6, 13, 7), 1);
  Unit* west = spawn(kInfantry, 0, 9, 6);
  Unit* east = spawn(kInfantry, 0, 13, 5);
  // Each captor stands beside its building from the start, so the missing mark comes from the
  // guard and not from the distance.
  captorOf(west)->calculateCaptureTargets(false, false);
  captorOf(east)->calculateCaptureTargets(false, false);
  EXPECT_FALSE(marked(west, crates));
  EXPECT_FALSE(marked(east, hq));

  // The guards stay alive and merely leave the map: the tile forgets the unit and the unit forgets
  // its position. Nothing else changes before the second search, so the guards alone explain the
  // new marks.
  for (Unit* guard : {nest, destroyer}) {
    guard->getCurrentTile()->removeUnit(guard);
    guard->setMapPosition(-1, -1);
  }
  captorOf(west)->calculateCaptureTargets(false, false);
  captorOf(east)->calculateCaptureTargets(false, false);
  EXPECT_TRUE(marked(west, crates));
  EXPECT_TRUE(marked(east, hq));
}

TEST_F(CaptureTest, InteractionModesAndTheAttackModeDecideWhetherMarksStay) {
  Unit* crates = spawn(kCrates, -1, 12, 1);
  Unit* infantry = spawn(kInfantry, 0, 10, 1);
  UnitCaptor* captor = captorOf(infantry);
  struct Case {
    int mode;
    bool kept;
  };
  // Modes 11 and 12 keep the marks, 0 and 16 drop them. Every round searches afresh, since the
  // round before ended with a clear.
  for (const Case& c : {Case{11, true}, Case{12, true}, Case{0, false}, Case{16, false}}) {
    captor->calculateCaptureTargets(false, false);
    infantry->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, c.mode, 0));
    EXPECT_EQ(marked(infantry, crates), c.kept) << c.mode;
    captor->clearCaptureTargets();
  }
  tap(infantry);
  infantry->getContext()->setInt("unit.interactionmode", UnitCaptor::kAttackMode);
  // The end of a move triggers a new search. No mark is left at this point, so the one expected
  // after TASK_STOP_MOVEMENT can come from that task alone.
  infantry->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED, -1, 0));
  EXPECT_FALSE(marked(infantry, crates)) << "no capture marks in the attack mode";
  infantry->getContext()->setInt("unit.interactionmode", -1);
  infantry->scheduleTask(TaskData(TASK_STOP_MOVEMENT, 0, 0));
  EXPECT_TRUE(marked(infantry, crates));
}

TEST_F(CaptureTest, AnAdjacentCaptureRunsNextFrameAndChangesTheOwner) {
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);
  Unit* infantry = spawn(kInfantry, 0, 14, 5);
  ASSERT_EQ(PathFinder::getDistance(14, 6, 14, 5), 1);
  watchCapture(infantry, hq);
  order(infantry, hq);
  EXPECT_TRUE(journal.entries.empty()) << "nothing before the scheduler's tick";
  // The order waits for the scheduler, and two frames are enough for the start to have run.
  frame();
  frame();
  EXPECT_EQ(journal.startingWith("event 58"), std::vector<std::string>{"event 58 c t 1"});
  EXPECT_EQ(journal.count("c 72 -1"), 0) << "no approach";
  // The points are spent when the capture starts, not when it succeeds.
  EXPECT_EQ(infantry->getCurrentActionPoints(), 0);
  EXPECT_EQ(plays(UnitCaptor::kSoundName), 1);
  ASSERT_TRUE(runCapture(infantry));
  EXPECT_EQ(hq->getPlayer(), player(0));
  EXPECT_EQ(hq->getPreviousPlayer(), player(1));
  EXPECT_EQ(player(0)->getCapturedBuildings(), 1);
  const int toTarget = journal.indexOf("t 96 0");
  // This check guards the next one. If the target's line were missing, the index would be -1, and
  // a captor line at index 0 would pass as its successor.
  EXPECT_NE(toTarget, -1);
  EXPECT_EQ(journal.indexOf("c 96 0"), toTarget + 1);
  EXPECT_EQ(journal.count("event 60 c t 1"), 1);
  // The success event is in the journal already, whereas the finish event is counted after the
  // queue has been emptied. The index comparison then proves that order.
  drainEvents();
  EXPECT_EQ(journal.count("event 59 c t 1"), 1);
  EXPECT_LT(journal.indexOf("event 60 c t 1"), journal.indexOf("event 59 c t 1")) << "queued for a human player";
}

// Walked onto the crates, the captor stands first on their tile; they stay its target there and
// are taken where it stands.
TEST_F(CaptureTest, ACaptorStandingOnItsTargetStillMarksAndTakesIt) {
  Unit* crates = spawn(kCrates, -1, 12, 1);
  Unit* infantry = spawn(kInfantry, 0, 12, 1);
  HexTile* tile = HexMap::currentMap->getTile(12, 1);
  // The infantry hides the crates from a lookup of the tile's first unit. The search has to find
  // the object unit too, or the captor would lose its target by stepping onto it.
  ASSERT_EQ(tile->getFirstUnit(), infantry);
  ASSERT_EQ(tile->getFirstObjectUnit(), crates);
  EXPECT_TRUE(captorOf(infantry)->calculateCaptureTargets(false, false));
  EXPECT_TRUE(marked(infantry, crates));
  watchCapture(infantry, crates);
  order(infantry, crates);
  frame();
  frame();
  EXPECT_EQ(journal.count("c 72 -1"), 0) << "no approach";
  ASSERT_TRUE(runCapture(infantry));
  EXPECT_EQ(crates->getPlayer(), player(0));
}

TEST_F(CaptureTest, TheEndIsDeliveredAtOnceForAComputerPlayerOrASkip) {
  struct Case {
    const char* name;
    bool ai;
    bool skipping;
  };
  for (const Case& c : {Case{"computer", true, false}, Case{"skipping", false, true}}) {
    player(0)->setIsAI(c.ai);
    ActionRecorder::sharedInstance()->setSkipping(c.skipping);
    Unit* crates = spawn(kCrates, -1, 12, 1);
    Unit* infantry = spawn(kInfantry, 0, 11, 1);
    // Listeners of the round before must go before watchCapture adds new ones, and the old entries
    // with them, or the counts of 1 would include the first round.
    journal.detach();
    journal.entries.clear();
    watchCapture(infantry, crates);
    order(infantry, crates);
    // No drainEvents follows, so the finish event can be found below only if it was delivered
    // directly. It then comes before the success event, the reverse of the order for a human
    // player.
    ASSERT_TRUE(runCapture(infantry)) << c.name;
    EXPECT_EQ(journal.count("event 59 c t 1"), 1) << c.name;
    EXPECT_LT(journal.indexOf("event 59 c t 1"), journal.indexOf("event 60 c t 1")) << c.name;
    // Both tiles are emptied so that the next round can place its own crates and infantry there.
    for (Unit* u : {crates, infantry}) {
      u->getCurrentTile()->removeUnit(u);
      u->setMapPosition(-1, -1);
    }
    player(0)->setIsAI(false);
    ActionRecorder::sharedInstance()->setSkipping(false);
  }
}

TEST_F(CaptureTest, AReplayDoesNotCountTheBuildingAgain) {
  ActionRecorder::sharedInstance()->setReplaying(true);
  Unit* crates = spawn(kCrates, -1, 12, 1);
  Unit* infantry = spawn(kInfantry, 0, 11, 1);
  order(infantry, crates);
  ASSERT_TRUE(runCapture(infantry));
  // The owner changes as in normal play; only the player's tally of captured buildings stays at 0.
  EXPECT_EQ(crates->getPlayer(), player(0));
  EXPECT_EQ(player(0)->getCapturedBuildings(), 0);
}

TEST_F(CaptureTest, ACapturedDealerBaseLandsTheNewOwnersAirplanes) {
  Unit* airfield = spawn(kEnemyAirfield, 1, 1, 3);  // sells airplanes
  ASSERT_NE(airfield->getDealerComp(), nullptr);
  Unit* infantry = spawn(kInfantry, 0, 1, 4);
  ASSERT_EQ(PathFinder::getDistance(1, 3, 1, 4), 1);
  Unit* own = spawn(kFighter, 0, 2, 3);
  Unit* enemy = spawn(kEnemyFighter, 1, 2, 3);
  // Both planes are in the air over the same tile before the capture, so the owner is what decides
  // which one gets the landing task.
  for (Unit* plane : {own, enemy}) plane->getAirplaneComp()->takeOff();
  journal.watch(own, "own", {TASK_AIRPLANE_LAND});
  journal.watch(enemy, "enemy", {TASK_AIRPLANE_LAND});
  order(infantry, airfield);
  ASSERT_TRUE(runCapture(infantry));
  EXPECT_EQ(journal.count("own 123 0"), 1);
  EXPECT_EQ(journal.count("enemy 123 0"), 0);
}

TEST_F(CaptureTest, AtSpeedZeroNoPauseSoundOrBlink) {
  setAnimationSpeed(0.0f);
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);
  Unit* infantry = spawn(kInfantry, 0, 14, 5);
  order(infantry, hq);
  frame();
  frame();
  // The start takes two frames as at normal speed, but without a pause the very next frame
  // completes the capture.
  ASSERT_TRUE(captorOf(infantry)->getCaptureStarted());
  frame();
  EXPECT_EQ(captorOf(infantry)->getActiveUnit(), nullptr) << "ended on the next frame";
  EXPECT_EQ(hq->getPlayer(), player(0));
  EXPECT_EQ(plays(UnitCaptor::kSoundName), 0);
  EXPECT_EQ(hq->getPrimaryDrawable()->getDrawable()->getNumberOfRunningActions(), 0u);
}

TEST_F(CaptureTest, EveryCancellationEndsWithAFailedFinish) {
  Unit* crates = spawn(kCrates, -1, 12, 1);
  Unit* infantry = spawn(kInfantry, 0, 9, 1);
  watchCapture(infantry, crates);

  // The crates are three columns away, so the infantry has to walk first, and one point does not
  // pay for that route.
  infantry->setCurrentActionPoints(1);
  order(infantry, crates);
  drainEvents();
  EXPECT_EQ(journal.count("event 59 c t 0"), 1) << "the approach costs more than the points";

  // A mine or a script trigger stops the approach: the order still learns that it ended.
  infantry->fillActionPoints();
  // The journal is not cleared between the two cancellations, so the failed finishes add up from 1
  // to 2.
  order(infantry, crates);
  ASSERT_TRUE(captorOf(infantry)->getIsMovingToCapture());
  infantry->scheduleTask(TaskData(TASK_STOP_MOVEMENT, 2, 0));
  EXPECT_EQ(captorOf(infantry)->getActiveUnit(), nullptr);
  // A hundred frames leave time for anything still pending from the approach to fire. Neither a
  // start event nor a change of owner may come of it.
  for (int i = 0; i < 100; ++i) frame();
  drainEvents();
  EXPECT_EQ(journal.count("event 59 c t 0"), 2);
  EXPECT_EQ(journal.count("event 58 c t 1"), 0) << "the arrival started nothing";
  EXPECT_EQ(crates->getPlayer(), nullptr);
}

TEST_F(CaptureTest, ASkipFinishesACaptureUnderWay) {
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);
  Unit* infantry = spawn(kInfantry, 0, 14, 5);
  watchCapture(infantry, hq);
  order(infantry, hq);
  // No frame has run since the order, so the capture has not started yet. The skip does the start
  // and the end inside this one call.
  infantry->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_EQ(captorOf(infantry)->getActiveUnit(), nullptr);
  EXPECT_EQ(hq->getPlayer(), player(0));
  EXPECT_EQ(journal.count("event 58 c t 1"), 1);
  frame();
  frame();
  EXPECT_EQ(journal.count("event 58 c t 1"), 1) << "the start callback went with the skip";
}

TEST_F(CaptureTest, AStartDueNextFrameGoesWithTheCaptor) {
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);
  Unit* infantry = spawn(kInfantry, 0, 14, 5);
  watchCapture(infantry, hq);
  order(infantry, hq);
  // The unit may die before the next frame; its removed captor must not be called back.
  infantry->dispose();
  frame();
  frame();
  EXPECT_EQ(journal.count("event 58 c t 1"), 0);
  EXPECT_EQ(hq->getPlayer(), player(1));
  drainEvents();
  // The finish carries flag 0 and arrives although the captor is gone, while the headquarters
  // keeps its owner.
  EXPECT_EQ(journal.count("event 59 c t 0"), 1) << "the order still learns that it ended";
}

}  // namespace
}  // namespace supplytest
