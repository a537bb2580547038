/*
 * Drives volume fades over a scripted audio player and checks its volume, state and finish
 * callbacks after exact numbers of frames. A fade is an action on a node of the running scene, so
 * it moves on when the headless driver steps the director. The first frame of a timed fade sets
 * the starting volume and counts no time. The music pool has a single stream, which the refused
 * start relies on. Players from the fixture carry a reference that the test must release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "ScriptedSoundBackend.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/Framework.h"
#include "qzutil/PlaySoundAction.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "sound/SoundFadeAction.h"

namespace {

using dftest::ScriptedAudioPlayer;
using dftest::ScriptedSoundBackend;
using qzutil::AUDIO_TYPE_MUSIC;
using velmora::SoundFadeAction;

// Fades run as actions of a node in the running scene; each frame is a quarter of a second.
class SoundFadeActionTest : public testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, 0.25f);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setFrameworkUpdateHook(qzutil_process_framework_updates);
    // The scripted backend goes in before the engine makes a player, because song() casts what the
    // engine returns to ScriptedAudioPlayer without a check.
    ScriptedSoundBackend::install();
    engine = qzutil::SoundEngine::sharedInstance();
    engine->init();
    engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
    cocos2d::Scene* scene = cocos2d::Scene::create();
    node = cocos2d::Node::create();
    scene->addChild(node);
    director->runWithScene(scene);
    driver_->step();
  }

  void TearDown() override {
    // Actions go first, so that no fade is left working on a player while the engine is taken
    // down. The two steps still run the update hook and need the driver, so these two go last.
    node->stopAllActions();
    qzutil::SoundEngine::purgeInstance();
    ScriptedSoundBackend::uninstall();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  ScriptedAudioPlayer* song() {
    auto* p = static_cast<ScriptedAudioPlayer*>(engine->createAudioPlayer("music", "music_a"));
    // This reference belongs to the test and keeps the player valid for checks made after it has
    // stopped.
    p->retain();
    p->setFinishCallback([this](qzutil::AudioPlayer*) { ++callbacks; });
    return p;
  }

  void step(int frames = 1) { driver_->step(frames); }

  qzutil::SoundEngine* engine = nullptr;
  cocos2d::Node* node = nullptr;
  int callbacks = 0;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

TEST_F(SoundFadeActionTest, FadeInStartsSilentAndRisesOverItsDuration) {
  ScriptedAudioPlayer* p = song();
  p->setVolume(0.9f);
  node->runAction(SoundFadeAction::createFadeInAction(p, 1.0f, true));
  step();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  // Started at the volume of the first step, so it never sounded at its old 0.9.
  EXPECT_FLOAT_EQ(p->appliedVolume, 0.0f);
  // Two counted frames are 0.5 s of the 1.0 s fade, hence 0.5. Two more reach 1.0, and the last
  // two show that it stays there.
  step(2);
  EXPECT_FLOAT_EQ(p->getVolume(), 0.5f);
  step(2);
  EXPECT_FLOAT_EQ(p->getVolume(), 1.0f);
  step(2);
  EXPECT_FLOAT_EQ(p->getVolume(), 1.0f);
  EXPECT_EQ(ScriptedSoundBackend::journal(), std::vector<std::string>{"play music_a"});
  p->stop();
  p->release();
}

struct FadeOutCase {
  const char* name;
  bool stopFlag;
  int expectedState;
  int expectedCallbacks;
};

class SoundFadeOutTest : public SoundFadeActionTest, public testing::WithParamInterface<FadeOutCase> {};

TEST_P(SoundFadeOutTest, EndsAtZeroAndStopsOnlyWithTheFlag) {
  const FadeOutCase& c = GetParam();
  ScriptedAudioPlayer* p = song();
  p->setVolume(0.9f);
  p->play();
  // 0.3 s is no multiple of a frame: the second frame stands at 0.25 s and the third at 0.5 s,
  // past the end. The volume must still land on 0 and not below it.
  node->runAction(SoundFadeAction::createFadeOutAction(p, 0.3f, c.stopFlag));
  step();
  EXPECT_FLOAT_EQ(p->getVolume(), 1.0f);  // a fade-out starts at full volume
  step(3);
  EXPECT_FLOAT_EQ(p->getVolume(), 0.0f);
  EXPECT_EQ(p->getCurrentState(), c.expectedState);
  step(3);
  EXPECT_EQ(callbacks, c.expectedCallbacks);
  EXPECT_EQ(engine->isPlayerListed(p), c.expectedState == qzutil::AUDIO_PLAYER_PLAYING);
  p->stop();
  p->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundFadeOutTest,
                         testing::Values(FadeOutCase{"stops", true, qzutil::AUDIO_PLAYER_STOPPED, 1},
                                         FadeOutCase{"keepsPlaying", false, qzutil::AUDIO_PLAYER_PLAYING, 0}),
                         [](const testing::TestParamInfo<FadeOutCase>& info) { return std::string(info.param.name); });

// A fade-out whose player had already ended by itself ran the finish callback a second time.
TEST_F(SoundFadeActionTest, FadeOutOfAPlayerThatAlreadyEndedCallsBackOnce) {
  ScriptedAudioPlayer* p = song();
  p->play();
  node->runAction(SoundFadeAction::createFadeOutAction(p, 0.5f, true));
  step();
  // The player ends after the fade's first frame. The fade reaches its own end two frames later,
  // with the stop flag set and a player that is already stopped.
  p->finish();
  step(4);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  p->release();
}

TEST_F(SoundFadeActionTest, ZeroDurationEndsOnTheNextFrame) {
  ScriptedAudioPlayer* p = song();
  p->play();
  node->runAction(SoundFadeAction::createFadeOutAction(p, 0.0f, true));
  step();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(callbacks, 1);
  p->release();
}

TEST_F(SoundFadeActionTest, StoppedEarlyLeavesTheLastVolumeAndNoCallback) {
  ScriptedAudioPlayer* p = song();
  p->play();
  node->runAction(SoundFadeAction::createFadeOutAction(p, 1.0f, true));
  // One frame starts the clock and two count 0.5 s, so the volume is 0.5 when the action is
  // removed. Six more frames would have ended a fade that was still running.
  step(3);
  node->stopAllActions();
  step(6);
  EXPECT_FLOAT_EQ(p->getVolume(), 0.5f);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(callbacks, 0);
  p->stop();
  p->release();
}

TEST_F(SoundFadeActionTest, RefusedStartIsNotRetried) {
  ScriptedAudioPlayer* holder = song();
  holder->play();  // the pool of one is full
  ScriptedAudioPlayer* p = static_cast<ScriptedAudioPlayer*>(engine->createAudioPlayer("music", "music_b"));
  p->retain();
  node->runAction(SoundFadeAction::createFadeInAction(p, 0.5f, true));
  step();
  // The stream is free from here on while the fade still has frames to run. The volume goes on to
  // 1.0, but the player must stay stopped.
  holder->stop();
  step(3);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_FLOAT_EQ(p->getVolume(), 1.0f);
  p->release();
  holder->release();
}

TEST_F(SoundFadeActionTest, TheActionKeepsItsPlayerAlive) {
  ScriptedAudioPlayer* p = song();
  p->play();
  node->runAction(SoundFadeAction::createFadeOutAction(p, 0.5f, false));
  // The action has to be running before the test gives up its reference. Getting through the steps
  // without touching a freed player is the whole check.
  p->stop();
  p->release();  // only the action holds it now
  step(4);
  SUCCEED();
}

TEST_F(SoundFadeActionTest, NoPlayerNoAction) {
  EXPECT_EQ(SoundFadeAction::createFadeInAction(nullptr, 1.0f, true), nullptr);
  EXPECT_EQ(SoundFadeAction::createFadeOutAction(nullptr, 1.0f, true), nullptr);
}

TEST_F(SoundFadeActionTest, PlaySoundActionPlaysAtItsVolumeOnlyFromAnAllocatedPool) {
  engine->allocateSoundPool("fx", 2, qzutil::AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateResource("fx", "sfx_a");
  node->runAction(qzutil::PlaySoundAction::action("fx", "sfx_a", 0.5f));
  // No pool of this name was allocated, so the action must leave neither a player nor a journal
  // entry.
  node->runAction(qzutil::PlaySoundAction::action("nowhere", "sfx_b", 0.5f));
  step();
  ASSERT_EQ(engine->getPlayingPlayers().size(), 1u);
  auto* played = static_cast<ScriptedAudioPlayer*>(engine->getPlayingPlayers()[0]);
  EXPECT_EQ(played->getSoundFile(), "sfx_a");
  EXPECT_FLOAT_EQ(played->getVolume(), 0.5f);
  EXPECT_EQ(ScriptedSoundBackend::journal(), std::vector<std::string>{"play sfx_a"});
}

}  // namespace
