// The first scene: one state a frame, the start-up work once, the game configuration into the
// profile, the menus after the minimum time, and the picture kept centred.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "LoadingStage.h"
#include "base/Dictionary.h"
#include "base/String.h"
#include "platform/GLView.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/FrameworkConstants.h"
#include "scenes/SplashScene.h"
#include "scenes/MainMenu.h"

namespace {

using dunefront::PlayerProfile;

// A splash whose picture the test can see.
class ProbeSplash : public SplashScene {
 public:
  static ProbeSplash* make() {
    auto* scene = new ProbeSplash();
    scene->init(nullptr);
    scene->autorelease();
    return scene;
  }
  cocos2d::Sprite* picture() const { return backgroundSprite_; }
};

TEST(SplashSceneTest, HalfSecondFramesPassEachStateOnceAndTheStartupWorkRunsOnce) {
  loadingtest::LoadingStage stage;
  SplashScene::setStartRequest(std::nullopt);
  ProbeSplash* splash = ProbeSplash::make();
  splash->retain();
  const int starts = PlayerProfile::sharedInstance()->getAppstartCount();
  std::vector<int> seen;
  std::vector<int> startsSeen;
  for (int frame = 0; frame < 30 && splash->getState() != SplashScene::kStateDone; ++frame) {
    seen.push_back(splash->getState());
    splash->update(0.5f);
    startsSeen.push_back(PlayerProfile::sharedInstance()->getAppstartCount() - starts);
  }
  // Five menu and global sheets, one a frame; the timer starts at one second and leaves at three.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 5, 4, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9}));
  EXPECT_FLOAT_EQ(splash->getSplashTimer(), 3.0f);
  ASSERT_EQ(startsSeen.size(), seen.size());
  EXPECT_EQ(startsSeen[9], 0);
  EXPECT_EQ(startsSeen[10], 1) << "on the first frame of the timer";
  EXPECT_EQ(startsSeen.back(), 1) << "and only then";
  // Without a pending match or a match asked for: the menus, through a two-second white fade.
  stage.stage().step();
  ASSERT_GE(stage.framesUntil([&] { return dynamic_cast<MainMenu*>(stage.running()) != nullptr; }, 200), 100);
  // Its own animated background, with the full intro.
  auto* menu = dynamic_cast<MainMenu*>(stage.running());
  EXPECT_NE(menu->getBackground(), nullptr);
  ASSERT_NE(menu->getLogo(), nullptr);
  EXPECT_LT(menu->getLogo()->getOpacity(), 255);
  splash->release();
}

TEST(SplashSceneTest, TheGameConfigurationGoesIntoTheProfile) {
  loadingtest::LoadingStage stage;
  dftest::TempDir dir;
  auto plist = [&](const std::string& body) {
    return dir.write("config.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
                         "</dict>\n</plist>\n");
  };
  auto section = [](const std::string& key, const std::string& inner) {
    return "<key>" + key + "</key>\n<dict>\n" + inner + "</dict>\n";
  };
  auto entry = [](const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>\n";
  };
  PlayerProfile* profile = PlayerProfile::sharedInstance();
  for (int day = 1; day <= 7; ++day) profile->setDailyRewardAmount(day, 10 * day);
  const int defaultTimeout = profile->getAnalyticsTimeout();

  struct Case {
    const char* name;
    std::string body;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"days become seconds", section("analytics", entry("popup.interval", "2")),
       [&] { EXPECT_EQ(profile->getAnalyticsTimeout(), 172800); }},
      {"only day 3", section("daily.reward", entry("reward.amount3", "333")),
       [&] {
         EXPECT_EQ(profile->getDailyRewardAmount(3), 333);
         EXPECT_EQ(profile->getDailyRewardAmount(2), 20);
         EXPECT_EQ(profile->getDailyRewardAmount(4), 40);
       }},
      {"not a number", section("social.gaming", entry("popup.interval", "x")) + section("facebook.like", entry("facebook.timeout", "15")),
       [&] {
         EXPECT_EQ(profile->getRequestSocialInterval(), 0);
         EXPECT_EQ(profile->getFacebookLikeTimeout(), 15);
       }},
      {"every inner key", section("rateme", entry("RateMe.rateme.timeout.1", "4") + entry("RateMe.rateme.timeout.2", "9")) +
                              section("interstitial", entry("interstitial.refresh", "120") + entry("supersonic.timer", "6")),
       [&] {
         EXPECT_EQ(profile->getRateMeTimeout().at("RateMe.rateme.timeout.1"), 4);
         EXPECT_EQ(profile->getRateMeTimeout().at("RateMe.rateme.timeout.2"), 9);
         EXPECT_EQ(profile->getInterstitialRefreshTime(), 120);
         EXPECT_EQ(profile->getSupersonicTimer(), 6);
       }},
  };
  for (const Case& c : cases) {
    SplashScene::receiveGameConfigData(cocos2d::__Dictionary::createWithContentsOfFile(plist(c.body).c_str()));
    SCOPED_TRACE(c.name);
    c.check();
  }
  // No file, or no dictionary at all: nothing changes.
  profile->setAnalyticsTimeout(defaultTimeout);
  SplashScene::receiveGameConfigData(cocos2d::__Dictionary::createWithContentsOfFile(dir.file("none.plist").c_str()));
  SplashScene::receiveGameConfigData(nullptr);
  SplashScene::receiveGameConfigData(cocos2d::__String::create("7"));
  EXPECT_EQ(profile->getAnalyticsTimeout(), defaultTimeout);
  EXPECT_EQ(profile->getDailyRewardAmount(3), 333);
}

TEST(SplashSceneTest, TheShippedConfigurationSetsEveryDailyReward) {
  loadingtest::LoadingStage stage;
  SplashScene::receiveGameConfigData(cocos2d::__Dictionary::createWithContentsOfFile("config.plist"));
  for (int day = 1; day <= 7; ++day) {
    EXPECT_GT(PlayerProfile::sharedInstance()->getDailyRewardAmount(day), 0) << day;
  }
}

TEST(SplashSceneTest, AWindowResizeKeepsThePictureCentred) {
  loadingtest::LoadingStage stage;
  ProbeSplash* splash = ProbeSplash::make();
  stage.run(splash);
  ASSERT_NE(splash->picture(), nullptr);
  cocos2d::Director* director = cocos2d::Director::getInstance();
  const cocos2d::Size before = director->getWinSize();
  director->getOpenGLView()->setFrameSize(720, 320);
  director->getOpenGLView()->setDesignResolutionSize(720, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
  director->getEventDispatcher()->dispatchCustomEvent(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT);
  const cocos2d::Size after = director->getWinSize();
  ASSERT_NE(after.width, before.width);
  EXPECT_FLOAT_EQ(splash->picture()->getPosition().x, after.width / 2);
  EXPECT_FLOAT_EQ(splash->picture()->getPosition().y, after.height / 2);
}

}  // namespace
