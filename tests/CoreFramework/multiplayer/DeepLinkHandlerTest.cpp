/*
 * Checks the life of the single DeepLinkHandler and what a login does to the running scene. The
 * handler registers itself as a delegate of the multiplayer manager, so the tests purge the two in
 * different orders and count the registrations. The scene test shows a scene, logs a player in
 * through the bridge and expects the same scene to be running afterwards.
 */
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "MultiplayerFixture.h"
#include "base/Director.h"
#include "scenes/SplashScene.h"
#include "util/DeepLinkHandler.h"

namespace dftest {
namespace {

using Manager = qzutil::MultiplayerManager;

class DeepLinkHandlerTest : public MultiplayerTest {
 protected:
  // The handler is shared by the whole process, so it has to go after each test or the next init()
  // would find it and answer false.
  void TearDown() override {
    DeepLinkHandler::purgeInstance();
    MultiplayerTest::TearDown();
  }
  // Runs scene and steps until the director shows it.
  void show(cocos2d::Scene* scene) {
    // runWithScene is meant for the first scene only; once one is running it has to be replaced.
    // Either way the change takes effect in a later frame, hence the steps.
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    step(2);
  }
  size_t handlersRegistered() {
    size_t count = 0;
    for (qzutil::MultiplayerDelegate* d : manager()->getDelegates("")) {
      // The delegate list can hold other kinds of delegate, so the handler is picked out by its
      // dynamic type.
      if (dynamic_cast<DeepLinkHandler*>(d)) ++count;
    }
    return count;
  }
  void logIn() {
    // The participant is described first, so the manager already knows the player "me" that the
    // login message names.
    describeParticipant("m1", "me", "p1");
    fire(Manager::kLoginSuccess, {"me"});
    step();
  }
};

TEST_F(DeepLinkHandlerTest, OneHandlerRegisteredOnce) {
  manager();
  EXPECT_TRUE(DeepLinkHandler::init());
  DeepLinkHandler* first = DeepLinkHandler::sharedInstance();
  EXPECT_FALSE(DeepLinkHandler::init());
  EXPECT_EQ(DeepLinkHandler::sharedInstance(), first);
  EXPECT_EQ(handlersRegistered(), 1u);
  DeepLinkHandler::purgeInstance();
  EXPECT_EQ(DeepLinkHandler::sharedInstance(), nullptr);
  EXPECT_EQ(handlersRegistered(), 0u);
}

TEST_F(DeepLinkHandlerTest, APurgeWithoutHandlerDoesNothingAndInitWorksAfter) {
  DeepLinkHandler::purgeInstance();
  EXPECT_FALSE(Manager::hasInstance()) << "no manager is made just to be told";
  EXPECT_TRUE(DeepLinkHandler::init());
  EXPECT_EQ(handlersRegistered(), 1u);
}

TEST_F(DeepLinkHandlerTest, AHandlerOutlivingItsManagerIsPurgedSafely) {
  manager();
  ASSERT_TRUE(DeepLinkHandler::init());
  // The manager goes first here. Purging the handler afterwards must not bring a new manager into
  // being.
  Manager::purgeInstance();
  DeepLinkHandler::purgeInstance();
  EXPECT_FALSE(Manager::hasInstance());
  EXPECT_EQ(DeepLinkHandler::sharedInstance(), nullptr);
}

TEST_F(DeepLinkHandlerTest, ALoginLeavesTheSceneAloneWhileTheSplashRunsOrNothingIsPending) {
  struct Case {
    const char* name;
    bool splash;
    std::string pending;
  };
  // "m1" is described below and could be opened, so only the splash holds it back. "m9" is an id
  // the manager has no record of.
  const Case cases[] = {
      {"splash with a pending match", true, "m1"},
      {"menus with no pending match", false, ""},
      {"menus with a pending match nobody described", false, "m9"},
  };
  manager();
  ASSERT_TRUE(DeepLinkHandler::init());
  describeMatch("m1", {"p1", "p2"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cocos2d::Scene* scene = c.splash ? SplashScene::create(nullptr) : cocos2d::Scene::create();
    show(scene);
    ASSERT_EQ(cocos2d::Director::getInstance()->getRunningScene(), scene);
    bridge.answerText("MultiplayerManager_getPendingMatch", c.pending);
    // Cleared for each case, so the count below covers this login alone.
    bridge.clearCalls();
    logIn();
    step(2);
    EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), scene);
    // The splash is not even asked about: it opens a pending match itself.
    EXPECT_EQ(bridge.lines("MultiplayerManager_getPendingMatch").size(), c.splash ? 0u : 1u);
  }
}

}  // namespace
}  // namespace dftest
