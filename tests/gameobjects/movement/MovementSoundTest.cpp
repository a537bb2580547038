/*
 * Checks which sounds a move plays, how long they are held and when they stop, and also whose
 * moves the camera follows. A unit carries the names of its movement and end sounds in its
 * context; the movement component turns them into players, and the scripted backend notes each
 * play in a journal that the tests count. The component holds one player at a time: the movement
 * sound during the walk, then the end sound. Fades and delayed stops run on after the move has
 * finished, so many tests step the time further before they look again. One test leaves the
 * scripted backend and runs on OpenAL.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "2d/Scene.h"
#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "LoopbackAudio.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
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
    // A fatal failure in the base class only ends that function, so it has to be asked for here
    // before anything is built on a world that did not come up.
    if (HasFatalFailure()) return;
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    // Comes after the scripted backend is installed, so that the game sounds are allocated on it.
    velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  }
  // The order matters: the world with its units goes first, then the sound system, and only then
  // the backend its sounds were made on. The test framework calls this even when SetUp returned
  // early.
  void TearDown() override {
    MovementWorld::TearDown();
    velmora::ResourceManager::purgeInstance();
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  static int plays(const std::string& sound) {
    const auto& journal = dftest::ScriptedSoundBackend::journal();
    // Whole lines are compared, so a sound whose name merely begins with this one is not counted.
    return static_cast<int>(std::count(journal.begin(), journal.end(), "play " + sound));
  }
  // The names must be in the context before the move starts, since that is when the movement sound
  // is made.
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
  // One play for three steps: the sound runs through the whole move and is not started again on
  // each tile.
  EXPECT_EQ(plays(kMoveSound), 1);
  EXPECT_EQ(plays(kEndSound), 1);
  // Lets the fade of the movement sound run out while the world still exists.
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
  // Searching backwards from position 0 can only match at the start of the line, so this tests
  // whether the line begins with "play ".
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
  // No frame is stepped after the skip, so the sound must be let go while the task is being
  // handled, not by a later fade.
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  EXPECT_FALSE(movementOf(tank)->isMoving());
}

// How long the movement sound fades at the end of a move: longer for an aircraft on the ground.
struct FadeCase {
  const char* name;
  int templateId;
  bool landed;
  float fadeSeconds;
};

class MovementSoundFadeTest : public MovementSoundTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MovementSoundFadeTest, TheMovementSoundFadesOutForItsTime) {
  const FadeCase& c = GetParam();
  usePlainMap(6, 3);
  reveal(0);
  Unit* unit = place(c.templateId, 0, 0, 1);
  // Landing comes before the start, because the longer fade depends on the aircraft being on the
  // ground.
  if (c.landed) unit->getAirplaneComp()->land();
  unit->getContext()->setString(Context::CONTEXT_KEY_MOVEMENT_SOUND, kMoveSound);
  givePath(unit, {{1, 1}, {2, 1}});
  start(unit);
  qzutil::AudioPlayer* moving = movementOf(unit)->getSoundPlayer();
  ASSERT_NE(moving, nullptr);
  // The movement lets go of this player during the test, which still reads its state and volume
  // afterwards. The extra reference keeps it alive until the release at the end.
  moving->retain();
  ASSERT_TRUE(runUntilFinished(unit));
  // Looks 0.15 s before and 0.15 s after the expected end of the fade. For 0.9 s that is 0.75 s
  // and 1.05 s; a landed aircraft must still be playing at 1.05 s, when a ground unit is already
  // silent.
  stepSeconds(c.fadeSeconds - 0.15f);
  EXPECT_EQ(moving->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_LT(moving->getVolume(), 0.5f) << "fading";
  stepSeconds(0.3f);
  EXPECT_EQ(moving->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  moving->release();
}

INSTANTIATE_TEST_SUITE_P(Movers, MovementSoundFadeTest,
                         ::testing::Values(FadeCase{"GroundUnit", kTank, false, 0.9f},
                                           FadeCase{"FlyingAircraft", kFighter, false, 0.9f},
                                           FadeCase{"LandedAircraft", kFighter, true, 1.2f}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

TEST_F(MovementSoundTest, TheEndSoundIsHeldOnlyWhilePlaying) {
  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, kEndSound);
  givePath(tank, {{1, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  // The same getter now returns the end sound, which has taken the place of the movement sound.
  auto* end = dynamic_cast<dftest::ScriptedAudioPlayer*>(movementOf(tank)->getSoundPlayer());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->getSoundFile(), kEndSound);
  EXPECT_EQ(end->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  end->finish();
  // The component lets go of the ended player within this frame. The test took no reference of its
  // own, so it does not use the pointer after this.
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr) << "let go once it has ended";

  // An end sound that cannot start is not held at all.
  qzutil::SoundEngine::sharedInstance()->setIsActive(qzutil::AUDIO_TYPE_SFX, false);
  givePath(tank, {{2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  // The engine is a shared instance, so the switch is set back before the test ends.
  qzutil::SoundEngine::sharedInstance()->setIsActive(qzutil::AUDIO_TYPE_SFX, true);
}

TEST_F(MovementSoundTest, AnEndSoundThatCannotBeMadeStopsOnlyItsOwnMovementSoundLater) {
  usePlainMap(12, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, "sfx_not_a_sound");
  givePath(tank, {{1, 1}});
  start(tank);
  qzutil::AudioPlayer* first = movementOf(tank)->getSoundPlayer();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(runUntilFinished(tank));
  // With no end sound to take its place, the movement sound stays held while it fades, and a
  // delayed stop lets it go.
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), first) << "held until the delayed stop";

  // The next move starts before the first one's fade time is over.
  givePath(tank, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
  start(tank);
  qzutil::AudioPlayer* second = movementOf(tank)->getSoundPlayer();
  ASSERT_NE(second, nullptr);
  // If both moves shared one player, the checks below could not tell whose stop had been carried
  // out.
  ASSERT_NE(second, first);
  // Longer than the 0.9 s fade of a ground unit, so the first move's stop falls due while the
  // second move is still walking. It must recognise that the held player is no longer its own and
  // leave it playing. The seven tiles of the path keep the tank moving that long.
  stepSeconds(1.2f);
  ASSERT_TRUE(movementOf(tank)->isMoving());
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), second);
  EXPECT_EQ(second->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  ASSERT_TRUE(runUntilFinished(tank));
  stepSeconds(1.2f);
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr) << "the second move's own delayed stop";
}

TEST_F(MovementSoundTest, ASkipDuringTheDelayedStopLeavesNothingBehind) {
  usePlainMap(12, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, "sfx_not_a_sound");
  givePath(tank, {{1, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  givePath(tank, {{2, 1}, {3, 1}, {4, 1}});
  start(tank);
  tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));  // drops the pending stop with the unit's actions
  EXPECT_FALSE(movementOf(tank)->isMoving());
  // A skip does not leave the tank on the way but puts it on the last tile of its path.
  EXPECT_EQ(tank->getMapPositionX(), 4);
  // Runs past the time at which the first move's stop would have come, so that a stop left behind
  // would act here, inside the test.
  stepSeconds(1.2f);
}

// A unit of the other player walks in and out of the watcher's fog: it is heard only where it can
// be seen or is about to be, and its end sound only where it stops in sight.
struct FogSoundCase {
  const char* name;
  std::vector<int> foggedTiles;  // of the tiles 0 (start), 1 and 2 of row 1
  int movementPlays;
  int endPlays;
};

class MovementFogSoundTest : public MovementSoundTest, public ::testing::WithParamInterface<FogSoundCase> {};

TEST_P(MovementFogSoundTest, HeardOnlyInOrNextToTheWatchersSight) {
  const FogSoundCase& c = GetParam();
  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = place(kTank, 1, 0, 1);
  tank->getContext()->setString(Context::CONTEXT_KEY_MOVEMENT_SOUND, kMoveSound);
  tank->getContext()->setString(Context::CONTEXT_KEY_MOVEMENT_END_SOUND, kEndSound);
  for (int x : c.foggedTiles) map()->getTile(x, 1)->setHasFogOfWar(player(0), true, false);
  // The tank was placed before the fog was laid, so it is marked as hidden by hand to match its
  // start tile, at once and without a fade.
  if (map()->getTile(0, 1)->getHasFogOfWar(player(0), nullptr)) tank->setIsHiddenBy(2, true, 0.0f);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(plays(kMoveSound), c.movementPlays);
  EXPECT_EQ(plays(kEndSound), c.endPlays);
}

// StepsOutOfFog and ComingOutOfFog end in sight and so get both sounds, however late the unit
// appears. StopsInFog is heard while leaving sight but gets no end sound, because that depends on
// the last tile alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, MovementFogSoundTest,
    ::testing::Values(FogSoundCase{"InSightAllTheWay", {}, 1, 1}, FogSoundCase{"HiddenAllTheWay", {0, 1, 2}, 0, 0},
                      FogSoundCase{"ComingOutOfFog", {0, 1}, 1, 1}, FogSoundCase{"StepsOutOfFog", {0}, 1, 1},
                      FogSoundCase{"StopsInFog", {2}, 1, 0}),
    [](const ::testing::TestParamInfo<FogSoundCase>& info) { return std::string(info.param.name); });

TEST_F(MovementSoundTest, AnEndSoundOutlivingItsMovementCallsNothingBack) {
  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, kEndSound);
  givePath(tank, {{1, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  auto* end = dynamic_cast<dftest::ScriptedAudioPlayer*>(movementOf(tank)->getSoundPlayer());
  ASSERT_NE(end, nullptr);
  // Without this reference the player could go together with the component, and there would be
  // nothing left to finish below.
  end->retain();
  // The component goes, as with its unit, while its end sound still plays.
  UnitMovement* movement = movementOf(tank);
  movement->disableComponent();
  movement->removeThisComponent();
  tank->removeObjectComponent(movement);
  stepSeconds(kFrameSeconds);
  // This is the moment when a callback still registered with the player would reach the removed
  // component.
  end->finish();
  stepSeconds(kFrameSeconds);
  EXPECT_EQ(end->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  end->release();
}

// The same move on the engine's own OpenAL backend, on the null device of the test environment.
TEST_F(MovementSoundTest, OnTheOpenAlBackendOneStreamRunsPerMoveThenTheEndSound) {
  // The objects built on the scripted backend are purged before it is uninstalled, so the next
  // sharedInstance() calls create the sound system and the engine anew on OpenAL.
  velmora::SoundSystem::purgeInstance();
  qzutil::SoundEngine::purgeInstance();
  dftest::ScriptedSoundBackend::uninstall();
  dftest::SoundFolder folder;
  // Longer than the test takes in wall time, so nothing ends by itself.
  folder.writeTone(kMoveSound, 1, 22050, 22050 * 8);
  folder.writeTone(kEndSound, 1, 22050, 22050 * 8);
  velmora::SoundSystem::sharedInstance()->allocateGameSounds();
  qzutil::SoundPool* pool = qzutil::SoundEngine::sharedInstance()->getSoundPool("gameSounds");
  ASSERT_NE(pool, nullptr);

  usePlainMap(6, 3);
  reveal(0);
  Unit* tank = noisyTank(kMoveSound, kEndSound);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  stepSeconds(kFrameSeconds * 4);
  EXPECT_EQ(pool->getActiveCount(), 1) << "one movement stream for the whole move";
  qzutil::AudioPlayer* moving = movementOf(tank)->getSoundPlayer();
  ASSERT_NE(moving, nullptr);
  ASSERT_TRUE(runUntilFinished(tank));
  // The two are the fading movement stream and the end sound; the component itself holds only the
  // latter by now.
  EXPECT_EQ(pool->getActiveCount(), 2) << "the end sound starts while the movement sound fades";
  qzutil::AudioPlayer* end = movementOf(tank)->getSoundPlayer();
  ASSERT_NE(end, nullptr);
  EXPECT_NE(end, moving);
  EXPECT_EQ(end->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  // Just over the 0.9 s fade, so one of the two streams is gone and the long end sound remains.
  stepSeconds(1.1f);
  EXPECT_EQ(pool->getActiveCount(), 1) << "the movement stream stops when its fade is over";
  // The move is already over, yet the skip still ends the end sound and returns its stream to the
  // pool.
  tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  EXPECT_EQ(pool->getActiveCount(), 0);
  // Both go before the sound folder leaves its scope, and no engine made on OpenAL is left for the
  // following tests.
  velmora::SoundSystem::purgeInstance();
  qzutil::SoundEngine::purgeInstance();
}

// Whose moves the camera follows: the map's position changes only for those.
struct CameraCase {
  const char* name;
  bool computerPlayer;
  bool replaying;
  // Handed to the start as its second number; 1 marks a scripted move.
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
  // The path has 18 steps, from column 21 to 38. Forty points and forty fuel cover them at up to 2
  // each, so the tank is not stopped on the way.
  tank->setCurrentActionPoints(40);
  tank->setCurrentFuel(40);
  std::vector<std::pair<int, int>> tiles;
  for (int x = 21; x < 39; ++x) tiles.emplace_back(x, 1);
  givePath(tank, tiles);
  // Following the unit shows as an action running on the map node. Clearing older actions first
  // means that those seen later come from the move.
  map()->stopAllActions();
  start(tank, 0, c.startParam2);
  bool cameraMoved = map()->getNumberOfRunningActions() > 0;
  for (int frame = 0; frame < 1200 && movementOf(tank)->isMoving(); ++frame) {
    stepSeconds(kFrameSeconds);
    // The result is collected over all frames, since a scroll may be over again before the move
    // ends.
    cameraMoved = cameraMoved || map()->getNumberOfRunningActions() > 0;
  }
  // The frame limit keeps the loop from running forever; this check tells an arrival from a move
  // that merely ran out of frames.
  ASSERT_FALSE(movementOf(tank)->isMoving());
  EXPECT_EQ(cameraMoved, c.follows);
  player(0)->setIsAI(false);
}

// Each of the last three rows changes one field of the live move, and each change alone is enough
// to make the camera follow.
INSTANTIATE_TEST_SUITE_P(Movers, MovementCameraTest,
                         ::testing::Values(CameraCase{"LocalLiveMove", false, false, 0, false},
                                           CameraCase{"ComputerPlayer", true, false, 0, true},
                                           CameraCase{"Replay", false, true, 0, true},
                                           CameraCase{"ScriptedMove", false, false, 1, true}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace movementtest
