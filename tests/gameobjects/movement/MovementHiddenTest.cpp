// Hidden enemies on a path that is about to be walked: which of them block the start, and which
// are shown to the player for a second.
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "TestPlayer.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

namespace movementtest {
namespace {

// An enemy stands on tile (1, 1), next to the mover at (0, 1); the path runs east along row 1.
struct HiddenCase {
  const char* name;
  bool camouflaged;
  bool enemyFogged;
  std::vector<int> path;
  int smokeX;  // -1: no smoke
  int ownX;    // a unit of the mover's own player there; -1: none
  bool aircraft;
  bool replaying;
  bool watching;
  bool starts;
  bool revealed;
  int uncamouflage;  // param1 of the task sent to the enemy; -1: none sent
};

class HiddenOnPathTest : public MovementWorld, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenOnPathTest, BlocksOrRevealsBeforeTheStart) {
  const HiddenCase& c = GetParam();
  usePlainMap(6, 3);
  reveal(0);
  setAnimationSpeed(0.0f);
  Unit* mover = place(c.aircraft ? kFighter : kTank, 0, 0, 1);
  Unit* enemy = place(kEnemyInfantry, 1, 1, 1);
  if (c.ownX >= 0) place(kInfantry, 0, c.ownX, 1);
  enemy->setIsCamouflaged(c.camouflaged);
  if (c.enemyFogged) {
    map()->getTile(1, 1)->setHasFogOfWar(player(0), true, false);
    enemy->setIsHiddenBy(2, true, 0.0f);
  }
  if (c.smokeX >= 0) map()->getTile(c.smokeX, 1)->setSmokeTurnCount(2);
  ActionRecorder::sharedInstance()->setReplaying(c.replaying);
  player(0)->setWatching(c.watching);
  MoveLog enemyLog;
  enemy->addTaskHandler(TASK_UNCAMOUFLAGE, &enemyLog);
  log.attach(mover);
  std::vector<std::pair<int, int>> tiles;
  for (int x : c.path) tiles.emplace_back(x, 1);
  givePath(mover, tiles);

  start(mover);
  EXPECT_EQ(log.count("task:58:0:0"), c.starts ? 0 : 1);
  const std::vector<std::string> uncamouflaged =
      c.uncamouflage < 0 ? std::vector<std::string>{}
                         : std::vector<std::string>{"task:117:" + std::to_string(c.uncamouflage) + ":0"};
  EXPECT_EQ(enemyLog.lines, uncamouflaged);
  if (!c.starts) {
    EXPECT_EQ(movementOf(mover)->getMovementStopReason(), UnitMovement::STOP_BLOCKED);
  }
  // An instant move is over within a few frames, well inside the reveal's second.
  ASSERT_TRUE(runUntilFinished(mover));
  stepSeconds(kFrameSeconds * 2);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), c.revealed ? 1 : 0) << "taps are blocked while it is shown";
  if (c.enemyFogged) {
    EXPECT_EQ(enemy->getIsHiddenBy(2), !c.revealed);
  }
  stepSeconds(1.2f);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  if (c.enemyFogged) {
    EXPECT_TRUE(enemy->getIsHiddenBy(2)) << "hidden again after its second";
  }
  enemy->removeTaskHandler(&enemyLog);
  player(0)->setWatching(false);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HiddenOnPathTest,
    ::testing::Values(
        // name, camouflaged, fogged, path, smoke, own, aircraft, replaying, watching -> starts, revealed, 117
        HiddenCase{"HiddenOnTheLastTile", false, true, {1}, -1, -1, false, false, false, false, true, -1},
        HiddenCase{"HiddenShortOfTheLastTile", false, true, {1, 2}, -1, -1, false, false, false, true, false, -1},
        HiddenCase{"HiddenBeforeSmoke", false, true, {1, 2}, 2, -1, false, false, false, false, true, -1},
        HiddenCase{"SmokeBehindAnOwnUnit", false, true, {1, 2, 3}, 3, 2, false, false, false, true, false, -1},
        HiddenCase{"SmokeForAnAircraft", false, true, {1, 2}, 2, -1, true, false, false, true, false, -1},
        HiddenCase{"ReplayRevealsNothing", false, true, {1}, -1, -1, false, true, false, true, false, -1},
        HiddenCase{"WatcherRevealsNothing", false, true, {1}, -1, -1, false, false, true, true, false, -1},
        HiddenCase{"CamouflagedInSight", true, false, {1, 2}, -1, -1, false, false, false, false, false, 0},
        HiddenCase{"CamouflagedUnderFogFreeAhead", true, true, {1, 2}, -1, -1, false, false, false, false, true, 0},
        HiddenCase{"CamouflagedDuringAReplay", true, true, {1, 2}, -1, -1, false, true, false, true, false, -1}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace movementtest
