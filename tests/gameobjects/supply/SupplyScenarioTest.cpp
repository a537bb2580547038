#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SupplyWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"

namespace supplytest {
namespace {

// Level 90001 as placed, at the speed of normal play and of instant turns.
class SupplyScenarioTest : public SupplyWorld, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    SupplyWorld::SetUp();
    if (HasFatalFailure()) return;
    setAnimationSpeed(GetParam());
  }
  // The entries of the journal that are not the given tasks' noise.
  std::vector<std::string> story() const {
    std::vector<std::string> kept;
    for (const std::string& e : journal.entries) {
      if (kept.empty() || kept.back() != e) kept.push_back(e);
    }
    return kept;
  }
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) frame();
    drainEvents();
  }
};

TEST_P(SupplyScenarioTest, TheTruckResuppliesADamagedInfantryWithTwoTaps) {
  Unit* truck = spawn(kTruck, 0, 2, 6);        // level unit 6
  Unit* infantry = spawn(kInfantry, 0, 3, 5);  // level unit 3
  infantry->setCurrentHealth(40, false);
  journal.watch(truck, "truck",
                {OBJECT_TASK_CLEAR_LAST_TARGET, OBJECT_TASK_SUPPLY_START, TASK_START_MOVEMENT,
                 OBJECT_TASK_SHOW_SUPPLY_ANIMATION, TASK_SUPPLY_FINISHED});
  journal.watch(infantry, "mg", {TASK_HUD_MARK_SUPPLY_TARGET, TASK_HUD_UNMARK_SUPPLY_TARGET, TASK_SUPPLY_FINISHED});
  journal.listen({EVENT_UNIT_MARKED_AS_TARGET, EVENT_SUPPLY_STARTED, EVENT_SUPPLY_FINISHED});

  tap(truck);
  tap(infantry);
  tap(infantry);
  runFrames(200);

  // The taps, exactly; the searches after each move and value change mark and unmark the
  // infantry again at frame-dependent moments, so the cycle is checked as an ordered subsequence.
  const std::vector<std::string> taps = {"mg 42 0", "truck 58 0", "mg 42 1", "event 18 mg", "mg 43 0", "truck 86 0"};
  const std::vector<std::string> seen = story();
  ASSERT_GE(seen.size(), taps.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(taps.size())), taps);
  int at = static_cast<int>(taps.size());
  for (const char* step :
       {"truck 72 -1", "event 56 truck mg 1", "truck 94 0", "mg 87 0", "truck 87 0", "event 57 truck mg 1"}) {
    const int found = journal.indexOf(step, at);
    EXPECT_GE(found, at) << step;
    at = std::max(at, found);
  }
  EXPECT_EQ(journal.count("event 56 truck mg 1"), 1);
  EXPECT_EQ(infantry->getCurrentHealth(), 100) << "40 + 3 packages of 25, held at the maximum";
  EXPECT_EQ(storeOf(truck)->getCurrentSupplyLoad(), storeOf(truck)->getMaxSupplyLoad() - 1);
  EXPECT_EQ(PathFinder::getDistance(truck->getMapPositionX(), truck->getMapPositionY(), 3, 5), 1);
}

TEST_P(SupplyScenarioTest, TheInfantryCapturesTheEnemyHqOnceTheTankDestroyerLeaves) {
  Unit* hq = spawn(kEnemyHq, 1, 14, 6);                    // level unit 8
  Unit* destroyer = spawn(kEnemyTankDestroyer, 1, 13, 7);  // level unit 12, next to the HQ
  Unit* infantry = spawn(kInfantry, 0, 14, 4);             // two tiles off the HQ
  journal.watch(infantry, "mg",
                {OBJECT_TASK_CLEAR_LAST_TARGET, TASK_CAPTURE_START, TASK_START_MOVEMENT, TASK_CAPTURE_FINISHED});
  journal.watch(hq, "hq", {TASK_HUD_MARK_CAPTURE_TARGET, TASK_CAPTURE_FINISHED});
  journal.listen({EVENT_CAPTURE_STARTED, EVENT_CAPTURE_FINISHED, EVENT_CAPTURE_SUCCEEDED});

  tap(infantry);
  captorOf(infantry)->calculateCaptureTargets(false, false);
  EXPECT_FALSE(captorOf(infantry)->isCaptureTarget(hq)) << "defended";
  tap(infantry);  // deselect for the other side's turn

  // Player 1's turn: the tank destroyer drives off.
  setActivePlayer(player(1));
  Path* away = Path::createPathToTargetTile(destroyer, 11, 9, true, true, false, 0, false);
  ASSERT_TRUE(away->getHasPath());
  destroyer->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, away);
  destroyer->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  auto* move = dynamic_cast<UnitMovement*>(destroyer->getObjectComponent("move"));
  for (int i = 0; i < 400 && move->isMoving(); ++i) frame();
  ASSERT_GT(PathFinder::getDistance(14, 6, destroyer->getMapPositionX(), destroyer->getMapPositionY()), 1);

  setActivePlayer(player(0));
  journal.entries.clear();
  tap(infantry);
  captorOf(infantry)->calculateCaptureTargets(false, false);
  ASSERT_TRUE(captorOf(infantry)->isCaptureTarget(hq));
  tap(hq);
  tap(hq);
  runFrames(200);

  const std::vector<std::string> expected = {
      "hq 46 0",          "mg 58 0", "hq 46 1", "mg 95 0",          "mg 72 -1",
      "hq 46 0",  // the search after the move marks it again until the capture clears the marks
      "event 58 mg hq 1", "hq 96 0", "mg 96 0", "event 60 mg hq 1", "event 59 mg hq 1"};
  EXPECT_EQ(story(), expected);
  EXPECT_EQ(hq->getPlayer(), player(0));
  EXPECT_EQ(hq->getPreviousPlayer(), player(1));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SupplyScenarioTest, ::testing::Values(1.0f, 0.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param > 0.0f ? std::string("NormalPlay") : std::string("InstantTurn");
                         });

}  // namespace
}  // namespace supplytest
