/*
 * Checks that work left waiting by a turn handler never runs once the handler is gone. Each test
 * brings a switch, a send or a computer start to its waiting point, releases the handler with or
 * without its scene, and then steps the clock on. Silence is judged by the event log and by the
 * fake service's list of sent turns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "FakeMatchService.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "platform/FileUtils.h"
#include "gameevents/Message.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/TurnbasedMatch.h"

namespace turntest {
namespace {

using Service = battlefield::FakeMatchService;

class TurnLifetimeTest : public TurnWorld {
 protected:
  // What the handler left behind must stay silent: no switch, no computer start, no send.
  void expectNothingFollows(float seconds) {
    log.entries.clear();
    // The log can be emptied but the list of sent turns is only counted, so a turn sent earlier in
    // the test is not mistaken for a new one.
    const size_t sent = Service::sentTurns().size();
    stepSeconds(seconds);
    EXPECT_TRUE(log.starting("33 ").empty());
    EXPECT_TRUE(log.starting("7 ").empty());
    EXPECT_EQ(Service::sentTurns().size(), sent);
  }
  // The scene leaves the stage and goes, as at the end of a match.
  void destroySceneAndHandler() {
    releaseHandler();
    // The director keeps the running scene alive, so an empty scene has to take its place, and be
    // stepped in, before the fixture drops its own reference.
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stepFrames(2);
    releaseScene();
  }
};

TEST_F(TurnLifetimeTest, ASwitchWaitingOnTheOverlayDiesWithTheHandler) {
  makePlayers({0, 1}, {1});
  makeHandler();
  startGame();
  endTurn();
  stepFrames(2);
  ASSERT_TRUE(overlayShown());
  destroySceneAndHandler();
  EXPECT_FALSE(overlayShown()) << "the overlay leaves the screen with its handler";
  tapWindow(20.0f, 20.0f);
  expectNothingFollows(1.0f);
}

TEST_F(TurnLifetimeTest, ASwitchAndASendTimeoutWaitingAtTheSchedulerDieWithTheHandler) {
  // An answer that never comes keeps the send pending, and with it the timeout.
  Service service(Service::Answer::kSilence);
  std::ofstream(dunefront::Utility::getTBMPSavegameFilepath("m1"), std::ios::binary) << "turn";
  scene()->setTBMPMatchData(Service::describeMatch("m1", {"a", "b"}, 0, 1));
  makePlayers({0, 1});
  setMode(3);
  makeHandler();
  startGame();
  endTurn();
  stepFrames(2);
  ASSERT_EQ(Service::sentTurns().size(), 1u);
  ASSERT_TRUE(handler()->isSendPending());
  // Reporting the interstitial as done by hand puts the switch in line too, so both kinds of work
  // are waiting when everything is destroyed.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_INTERSTITIAL_DONE, 1, 0));
  destroySceneAndHandler();
  expectNothingFollows(12.0f);
  EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(dunefront::Utility::getTBMPSavegameFilepath("m1")));
  // Other suites count on no match file being left behind.
  dunefront::Utility::removeTBMPSavegame("m1");
}

TEST_F(TurnLifetimeTest, AComputerStartWaitingOnAStayingSceneDiesWithTheHandler) {
  makePlayers({0, 1}, {1});
  setAiShow(1);
  makeHandler();
  startGame();
  endTurn();
  stepFrames(2);
  ASSERT_EQ(log.starting("33 ").size(), 1u);
  // The scene keeps running here, so anything still scheduled on it would go on ticking; the
  // handler's release alone has to stop the start.
  releaseHandler();
  expectNothingFollows(1.5f);
}

}  // namespace
}  // namespace turntest
