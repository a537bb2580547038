/*
 * Checks the engineer's sweep for hidden things: what it finds, how its ring animation steps, how
 * long input stays blocked and when the finds are reported. Finding happens as soon as the task is
 * handled; event 137 for each find and event 138 for the detector follow once the animation ends
 * or is skipped. Entering the mode costs gold, while a bare TASK_DETECT_MINES is free. The fixture
 * supplies a centre tile with its six neighbours, and the tests compare journal entries and the UI
 * block count.
 */
#include <gtest/gtest.h>

#include "2d/Node.h"
#include "core/Context.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace minestest {
namespace {

constexpr int kDetectionCost = 20;

class MineDetection : public MineWorld {
 protected:
  void SetUp() override {
    MineWorld::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for here
    // before the world is used.
    if (HasFatalFailure()) return;
    centre = openSpot();
    around = neighboursOf(centre);
    ASSERT_EQ(around.size(), 6u);
    journal.listen({137, 138});
  }

  // Returns nullptr if the spawn fails. The events of the spawn are drained before the unit is
  // watched, and the player gets the turn and 100 gold, so a price can be read as the difference
  // from 100.
  Unit* makeDetector(int templateId, int playerIndex) {
    Unit* unit = spawn(templateId, playerIndex, centre);
    drainEvents();
    if (!unit) return nullptr;
    journal.watch(unit, "detector", {});
    turnTo(playerIndex);
    player(playerIndex)->setLocalGold(100);
    return unit;
  }

  Spot spotOf(size_t i) const { return Spot{around[i]->getMapPositionX(), around[i]->getMapPositionY()}; }
  static DetectMineComponent* detectorOf(Unit* unit) { return unit->getDetectMineComp(); }
  static int blocks() { return dunefront::Utility::getUIBlockCount(); }

  Spot centre{};
  std::vector<HexTile*> around;
};

TEST_F(MineDetection, ASweepFindsEnemyMinesAndCamouflagedEnemiesButNotWhatItMustLeaveAlone) {
  Unit* onOwnTile = spawn(kLandMine, 0, centre);
  Unit* detector = makeDetector(kEnemyEngineer, 1);
  ASSERT_NE(detector, nullptr);
  ASSERT_NE(detectorOf(detector), nullptr);
  // Seen from player 1, the neighbours hold in order: an enemy mine, an own mine, a hidden enemy,
  // a hidden own unit, and an enemy mine sharing its tile with a hidden enemy. The sixth stays
  // empty.
  Unit* mineA = spawn(kLandMine, 0, spotOf(0));
  Unit* ownMine = spawn(kLandMine, 1, spotOf(1));
  Unit* hiding = makeUnit(kTank, 0, spotOf(2).x, spotOf(2).y);
  hiding->setIsCamouflaged(true);
  Unit* ownHiding = makeUnit(kEnemyTank, 1, spotOf(3).x, spotOf(3).y);
  ownHiding->setIsCamouflaged(true);
  Unit* mineB = spawn(kLandMine, 0, spotOf(4));
  Unit* besideMine = makeUnit(kTank, 0, spotOf(4).x, spotOf(4).y);
  besideMine->setIsCamouflaged(true);
  drainEvents();
  for (auto [unit, name] : {std::pair{mineA, "mineA"},
                            {ownMine, "ownMine"},
                            {hiding, "hiding"},
                            {ownHiding, "ownHiding"},
                            {mineB, "mineB"},
                            {besideMine, "besideMine"},
                            {onOwnTile, "onOwnTile"}}) {
    journal.watch(unit, name, {TASK_UNCAMOUFLAGE});
  }

  detector->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DetectMineComponent::kDetectMineMode));
  EXPECT_EQ(player(1)->getLocalGold(), 100 - kDetectionCost) << "paid at the button";
  EXPECT_TRUE(mineA->getMineComp()->isDetected());
  EXPECT_TRUE(mineB->getMineComp()->isDetected());
  EXPECT_FALSE(onOwnTile->getMineComp()->isDetected()) << "the detector's own tile is not searched";
  EXPECT_FALSE(ownMine->getMineComp()->isDetected());
  EXPECT_EQ(journal.count("hiding 117 1"), 1) << "uncamouflaged silently";
  EXPECT_EQ(journal.count("ownHiding 117 1"), 0);
  EXPECT_EQ(journal.count("besideMine 117 1"), 0) << "a tile with an enemy mine is not searched further";
  EXPECT_TRUE(events(137).empty()) << "reported after the animation";

  ASSERT_TRUE(runUntil([&] { return !detectorOf(detector)->isDetecting(); }, 3.0f));
  std::vector<std::string> expected;
  // The order of the reports follows the order in which getTilesInRadius yields the tiles, so the
  // same call is repeated here and the three finds are picked out of it, with no fixed order
  // written down.
  for (HexTile* tile : map()->getTilesInRadius(tileAt(centre), 2, false)) {
    for (auto [unit, name] : {std::pair{mineA, "mineA"}, {hiding, "hiding"}, {mineB, "mineB"}}) {
      if (unit->getCurrentTile() == tile) expected.push_back(std::string("event 137 ") + name);
    }
  }
  EXPECT_EQ(events(137), expected) << "in the order found";
  EXPECT_GT(journal.indexOf("event 138 detector"), journal.indexOf(expected.back()));
  EXPECT_EQ(blocks(), 0);
  EXPECT_EQ(detector->getContext()->getInt("unit.interactionmode"), -1);
}

TEST_F(MineDetection, TheRingStepsOutOnceARadiusStepAndTheInputStaysBlockedForTwoSeconds) {
  Unit* detector = makeDetector(kEnemyEngineer, 1);
  DetectMineComponent* sweep = detectorOf(detector);
  ASSERT_EQ(sweep->getRadius(), 2);
  detector->scheduleTask(TaskData(TASK_DETECT_MINES));
  // One step every 1 / (r + 1) s: rings 1 and 2, then gone at the third step.
  struct Step {
    float at;
    int ring;
    size_t tiles;
  };
  float now = 0.0f;
  // For r = 2 the steps fall at about 0.33, 0.67 and 1 s. The samples lie well between them, so a
  // frame more or less does not change the result. Ring n holds 6n tiles: 6, then 12.
  for (const Step& s : {Step{0.2f, 0, 0}, Step{0.45f, 1, 6}, Step{0.8f, 2, 12}, Step{1.15f, 0, 0}, Step{1.6f, 0, 0}}) {
    // stepSeconds takes a duration, so the sample times, counted from the start, are turned into
    // differences: 0.45 - 0.2 = 0.25 s for the second one.
    stepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(sweep->getRingIndex(), s.ring) << "at " << s.at;
    EXPECT_EQ(sweep->getRingTiles().size(), s.tiles) << "at " << s.at;
    EXPECT_EQ(blocks(), 1) << "at " << s.at;
  }
  // 1.9 s and then 2.1 s bracket the end at two seconds.
  stepSeconds(1.9f - now);
  EXPECT_TRUE(sweep->isDetecting());
  EXPECT_EQ(blocks(), 1);
  stepSeconds(0.2f);
  EXPECT_FALSE(sweep->isDetecting());
  EXPECT_EQ(blocks(), 0) << "lowered exactly once";
  drainEvents();
  EXPECT_EQ(events(138), std::vector<std::string>{"event 138 detector"});
}

TEST_F(MineDetection, RadiusZeroMarksNothingYetStillTakesTwoSecondsAndReports) {
  loadShippedUnitsWith({{"\"radius\": 2,", "\"radius\": 0,"}});
  Unit* detector = makeDetector(kEngineer, 0);
  ASSERT_EQ(detectorOf(detector)->getRadius(), 0);
  // At distance 1 the mine lies outside radius 0, and the detector's own tile is not searched
  // either, so there is nothing to find.
  Unit* enemyMine = spawn(kLandMine, 1, spotOf(0));
  drainEvents();
  detector->scheduleTask(TaskData(TASK_DETECT_MINES));
  EXPECT_FALSE(enemyMine->getMineComp()->isDetected());
  EXPECT_EQ(detectorOf(detector)->getMesh(), nullptr);
  stepSeconds(1.9f);
  EXPECT_EQ(blocks(), 1);
  EXPECT_TRUE(detectorOf(detector)->getRingTiles().empty());
  stepSeconds(0.2f);
  drainEvents();
  EXPECT_EQ(blocks(), 0);
  EXPECT_TRUE(events(137).empty());
  EXPECT_EQ(events(138), std::vector<std::string>{"event 138 detector"});
}

TEST_F(MineDetection, AScriptedDetectionIsFreeAndSkipEndsItAtOnce) {
  Unit* detector = makeDetector(kEnemyEngineer, 1);
  Unit* mine = spawn(kLandMine, 0, spotOf(0));
  journal.watch(mine, "mine", {});
  drainEvents();
  detector->scheduleTask(TaskData(TASK_DETECT_MINES));
  EXPECT_EQ(player(1)->getLocalGold(), 100);
  // Stops in the middle of the animation, with the regular end still pending. The skip has to do
  // the work of that end and also cancel it.
  stepSeconds(0.5f);
  detector->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_FALSE(detectorOf(detector)->isDetecting());
  EXPECT_EQ(blocks(), 0);
  EXPECT_EQ(events(137), std::vector<std::string>{"event 137 mine"});
  EXPECT_EQ(events(138), std::vector<std::string>{"event 138 detector"});
  // Runs to 2.5 s, past the regular end at 2 s. A second ending would lower the block count again
  // or add another event 138.
  stepSeconds(2.0f);
  EXPECT_EQ(blocks(), 0) << "the cancelled end does not run again";
  EXPECT_EQ(events(138).size(), 1u);
}

TEST_F(MineDetection, TheMeshFadesAwayOnTheDetectorsTurnOrInAReplayAndStaysOtherwise) {
  struct Case {
    const char* what;
    bool ownTurn;
    bool replaying;
    bool stays;
  };
  for (const Case& c : {Case{"own turn", true, false, false}, Case{"other turn", false, false, true},
                        Case{"replay of another turn", false, true, false}}) {
    SCOPED_TRACE(c.what);
    Unit* detector = makeDetector(kEnemyEngineer, 1);
    setReplaying(c.replaying);
    detector->scheduleTask(TaskData(TASK_DETECT_MINES));
    HexTileMesh* mesh = detectorOf(detector)->getMesh();
    ASSERT_NE(mesh, nullptr);
    // Fading away takes the mesh off its parent, which could free it. The extra reference keeps
    // the pointer valid for the checks below and is given back by release().
    mesh->retain();
    EXPECT_NE(mesh->getParent(), nullptr);
    // The turn passes on only after the sweep has begun, so whether the mesh stays is not settled
    // at the start.
    if (!c.ownTurn) turnTo(0);
    stepSeconds(2.5f);
    EXPECT_EQ(mesh->getParent() != nullptr, c.stays);
    // Where the mesh stays, the test takes it off itself, so it is not left on the map for the
    // next case.
    if (mesh->getParent()) mesh->removeFromParent();
    mesh->release();
    setReplaying(false);
    UnitFactory::sharedInstance()->removeUnit(detector, false);
    detector->removeFromParent();
    drainEvents();
  }
}

}  // namespace
}  // namespace minestest
