#include <gtest/gtest.h>

#include <algorithm>

#include "2d/Scene.h"
#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace movementtest {
namespace {

const char* const kMoveSound = "sfx_move_tank";
const char* const kEndSound = "sfx_death_tank";

class MovementSoundTest : public MovementWorld {
 protected:
  void SetUp() override {
    MovementWorld::SetUp();
    if (HasFatalFailure()) return;
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  }
  void TearDown() override {
    MovementWorld::TearDown();
    velmora::ResourceManager::purgeInstance();
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  static int plays(const std::string& sound) {
    const auto& journal = dftest::ScriptedSoundBackend::journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), "play " + sound));
  }
  Unit* noisyTank(const char* moveSound, const char* endSound) {
    Unit* tank = place(kTank, 0, 0, 1);
    tank->getContext()->setString(Context::CONTEXT_KEY_MOVEMENT_SOUND, moveSound);
    tank->getContext()->setString(Context::CONTEXT_KEY_MOVEMENT_END_SOUND, endSound);
    return tank;
  }
};

TEST_F(MovementSoundTest, OnePlayerPerMoveThenTheEndSound) {
  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, kEndSound);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  stepSeconds(kFrameSeconds);
  EXPECT_NE(movementOf(tank)->getSoundPlayer(), nullptr);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(plays(kMoveSound), 1);
  EXPECT_EQ(plays(kEndSound), 1);
  stepSeconds(3.0f);
}

TEST_F(MovementSoundTest, MissingSoundNamesMoveSilently) {
  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = noisyTank("", "");
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  EXPECT_EQ(tank->getMapPositionX(), 2);
  for (const auto& line : dftest::ScriptedSoundBackend::journal())
    EXPECT_EQ(line.rfind("play ", 0), std::string::npos) << line;
}

TEST_F(MovementSoundTest, ZeroAnimationSpeedPlaysNothing) {
  usePlainMap(6, 3);
  reveal(0);
  setAnimationSpeed(0.0f);
  Unit* tank = noisyTank(kMoveSound, "");
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(plays(kMoveSound), 0);
}

TEST_F(MovementSoundTest, SkipStopsTheMovementSound) {
  usePlainMap(8, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, "");
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  start(tank);
  stepSeconds(kFrameSeconds * 2);
  ASSERT_NE(movementOf(tank)->getSoundPlayer(), nullptr);
  tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  EXPECT_FALSE(movementOf(tank)->isMoving());
}

// Whose moves the camera follows: the map's position changes only for those.
struct CameraCase {
  const char* name;
  bool computerPlayer;
  bool replaying;
  int startParam2;
  bool follows;
};

class MovementCameraTest : public MovementWorld, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(MovementCameraTest, FollowsOnlyMovesNotPlayedLive) {
  const CameraCase& c = GetParam();
  usePlainMap(40, 3);
  reveal(0);
  reveal(1);
  player(0)->setIsAI(c.computerPlayer);
  ActionRecorder::sharedInstance()->setReplaying(c.replaying);
  Unit* tank = place(kTank, 0, 20, 1);
  tank->setCurrentActionPoints(40);
  tank->setCurrentFuel(40);
  std::vector<std::pair<int, int>> tiles;
  for (int x = 21; x < 39; ++x) tiles.emplace_back(x, 1);
  givePath(tank, tiles);
  map()->stopAllActions();
  start(tank, 0, c.startParam2);
  bool cameraMoved = map()->getNumberOfRunningActions() > 0;
  for (int frame = 0; frame < 1200 && movementOf(tank)->isMoving(); ++frame) {
    stepSeconds(kFrameSeconds);
    cameraMoved = cameraMoved || map()->getNumberOfRunningActions() > 0;
  }
  ASSERT_FALSE(movementOf(tank)->isMoving());
  EXPECT_EQ(cameraMoved, c.follows);
  player(0)->setIsAI(false);
}

INSTANTIATE_TEST_SUITE_P(Movers, MovementCameraTest,
                         ::testing::Values(CameraCase{"LocalLiveMove", false, false, 0, false},
                                           CameraCase{"ComputerPlayer", true, false, 0, true},
                                           CameraCase{"Replay", false, true, 0, true},
                                           CameraCase{"ScriptedMove", false, false, 1, true}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace movementtest
