// The first scene: one state a frame, the start-up work once (with the achievements old profiles
// never got), the game configuration into the profile, the menus after the minimum time or a
// pending online match's loading instead, and the picture kept centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "2d/Sprite.h"
#include "FakeMatchService.h"
#include "LevelTestSupport.h"
#include "LoadingStage.h"
#include "LogCapture.h"
#include "base/Dictionary.h"
#include "base/String.h"
#include "platform/GLView.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "core/DataOutputStream.h"
#include "gamedata/CampaignData.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/SocialGamingBackendDummy.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SocialGamingManager.h"
#include "scenes/LoadingSceneGame.h"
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

// Steps a new splash with half-second frames until it reaches the state; the splash is retained.
ProbeSplash* splashAt(int state) {
  ProbeSplash* splash = ProbeSplash::make();
  splash->retain();
  for (int frame = 0; frame < 30 && splash->getState() != state; ++frame) splash->update(0.5f);
  EXPECT_EQ(splash->getState(), state);
  return splash;
}

// The only social-gaming module while it lives: it keeps the achievements unlocked through it.
class UnlockRecorder {
 public:
  UnlockRecorder() {
    using Manager = qzutil::SocialGamingManager;
    Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
        "unlocks", [](const std::string& id, const std::string&) { return new Connector(id); }));
    Manager::purgeInstance();
    Manager::setConfigurationReader(nullptr);
    Manager::sharedInstance()->createModule("unlocks", "unlocks", Manager::kEveryPlatform);
    Manager::sharedInstance()->init();
    unlocked().clear();
  }
  ~UnlockRecorder() {
    qzutil::SocialGamingManager::purgeInstance();
    qzinternal::installConfigurationReaders();
  }
  static std::vector<std::string>& unlocked() {
    static std::vector<std::string> ids;
    return ids;
  }

 private:
  class Connector : public qzinternal::SocialGamingBackendDummy {
   public:
    using SocialGamingBackendDummy::SocialGamingBackendDummy;
    void unlockAchievement(const std::string& id, bool force) override {
      unlocked().push_back(id + (force ? " forced" : ""));
    }
  };
};

// The campaigns an old profile may have finished: the four with an achievement and one without.
struct MigrationLevels {
  int first;
  int last;
};
constexpr int kCampaignIds[] = {455140792, 1044464752, 1721963770, 1989968792, 8701};

// Two fixture levels for each of those campaigns the shipped data lacks, added once after the
// shipped levels. A level file replaces the campaign table, so the shipped campaigns go back in.
void addMissingCampaigns() {
  nlohmann::json campaigns = nlohmann::json::array();
  for (int c = 0; c < 5; ++c) {
    if (dunefront::CampaignData::getCampaignDataById(kCampaignIds[c]) != nullptr) continue;
    nlohmann::json levels = nlohmann::json::array();
    for (int id : {98700 + c * 2, 98701 + c * 2}) {
      levels.push_back({{"id", id},
                        {"name", "Old " + std::to_string(id)},
                        {"mapWidth", 4},
                        {"mapHeight", 4},
                        {"tiles", std::vector<std::vector<int>>(4, std::vector<int>(4, 0))},
                        {"players", nlohmann::json::array({{{"factionId", 1}}, {{"factionId", 0}}})},
                        {"units", nlohmann::json::array()}});
    }
    campaigns.push_back({{"id", kCampaignIds[c]}, {"nameKey", "T_TEST"}, {"levels", levels}});
  }
  if (campaigns.empty()) return;
  const std::string bytes = battlefield::compileAgainstShipped(nlohmann::json{{"campaigns", campaigns}}.dump());
  ASSERT_FALSE(bytes.empty());
  std::vector<dunefront::CampaignData> shipped = std::move(dunefront::sCampaignData);
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
  dunefront::sCampaignData.insert(dunefront::sCampaignData.end(), std::make_move_iterator(shipped.begin()),
                                  std::make_move_iterator(shipped.end()));
}

// The first and the last level of the campaign at that place of kCampaignIds.
MigrationLevels migrationLevels(int campaignIndex) {
  const dunefront::CampaignData* campaign = dunefront::CampaignData::getCampaignDataById(kCampaignIds[campaignIndex]);
  if (campaign == nullptr || campaign->levelIds.size() < 2) {
    ADD_FAILURE() << "no campaign " << kCampaignIds[campaignIndex] << " of two levels or more";
    return {-1, -1};
  }
  return {campaign->levelIds.front(), campaign->levelIds.back()};
}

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
  // With its intro and its own desert.
  auto* menu = dynamic_cast<MainMenu*>(stage.running());
  EXPECT_NE(menu->getBackground(), nullptr);
  EXPECT_LT(menu->getLogo()->getOpacity(), 255);
  splash->release();
}

// A match asked for at start-up whose scene cannot be made: the menus instead, and a line that says why.
TEST(SplashSceneTest, AStartRequestThatCannotBeMadeLogsAndOpensTheMenus) {
  loadingtest::LoadingStage stage;
  dftest::LogCapture log;
  SplashScene::StartRequest request;
  request.levelId = 90001;
  request.makeScene = [] { return static_cast<cocos2d::Scene*>(nullptr); };
  SplashScene::setStartRequest(request);
  ProbeSplash* splash = splashAt(SplashScene::kStateDone);
  EXPECT_GE(stage.framesUntil([&] { return dynamic_cast<MainMenu*>(stage.running()) != nullptr; }, 200), 100);
  EXPECT_TRUE(log.contains("Error: SplashScene: the scene the start asked for (level 90001) cannot be made"));
  SplashScene::setStartRequest(std::nullopt);
  splash->release();
}

TEST(SplashSceneTest, StartUpUnlocksFinishedCampaignsOnlyForProfilesOfSaveVersion4) {
  namespace fc = qzutil::FrameworkConstants;
  struct Case {
    const char* name;
    int version;
    std::vector<int> finished;
    std::vector<std::string> unlocked;
  };
  {
    loadingtest::LoadingStage loaded;  // the shipped levels, kept for the cases
    addMissingCampaigns();
  }
  const MigrationLevels l1 = migrationLevels(0), l2 = migrationLevels(1), x1 = migrationLevels(2),
                        x2 = migrationLevels(3), other = migrationLevels(4);
  const Case cases[] = {
      {"every last level", 4, {l1.last, l2.last, x1.last, x2.last},
       {fc::ACHIEVEMENT_CAMPAIGN_L1, fc::ACHIEVEMENT_CAMPAIGN_L2, fc::ACHIEVEMENT_CAMPAIGN_X1,
        fc::ACHIEVEMENT_CAMPAIGN_X2}},
      // Only a campaign's last level counts, and only the four campaigns with an achievement.
      {"first levels and another campaign", 4, {l1.first, x2.first, other.last, other.first}, {}},
      {"one of each", 4, {l2.first, x1.last, other.last}, {fc::ACHIEVEMENT_CAMPAIGN_X1}},
      {"version 5", 5, {l1.last, x1.last}, {}},
      {"version 3", 3, {l1.last}, {}},
      {"a new profile", -1, {l1.last}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadingtest::LoadingStage stage;
    UnlockRecorder recorder;
    PlayerProfile* profile = PlayerProfile::sharedInstance();
    profile->setLastSaveGameVersion(c.version);
    for (int id : c.finished) profile->addFinishedLevel(id, false);
    ProbeSplash* splash = splashAt(SplashScene::kStateStartupWork);
    EXPECT_TRUE(UnlockRecorder::unlocked().empty()) << "nothing before the start-up work";
    splash->update(0.5f);
    std::vector<std::string> unlocked = UnlockRecorder::unlocked();
    std::sort(unlocked.begin(), unlocked.end());
    std::vector<std::string> expected = c.unlocked;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unlocked, expected);
    // The start-up work runs once: later frames of the state unlock nothing more.
    splash->update(0.5f);
    EXPECT_EQ(UnlockRecorder::unlocked().size(), c.unlocked.size());
    splash->release();
  }
}

// The match service may report a match the player opened from outside the game; the splash then
// goes straight into that match's loading instead of the menus.
TEST(SplashSceneTest, APendingOnlineMatchOpensItsLoadingSceneInsteadOfTheMenus) {
  struct Case {
    const char* name;
    const char* pending;  // what the service reports
    bool describe;        // whether the service described that match
    bool opensMatch;
  };
  const Case cases[] = {
      {"a described match", "m-87", true, true},
      {"a match the manager never heard of", "m-unknown", false, false},
      {"none", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadingtest::LoadingStage stage;
    SplashScene::setStartRequest(std::nullopt);
    battlefield::FakeMatchService service;
    if (c.describe) {
      // A running match with turn data: version 7 of level 90001 with no participants yet.
      DataOutputStream* turn = DataOutputStream::createInMemory();
      turn->writeInt32(7);
      turn->writeInt32(90001);
      StartSettings settings;
      settings.mode = dunefront::GAME_MODE_ONLINE_TURN_BASED;
      settings.write(turn, 7);
      turn->writeSizedString("");
      turn->writeInt32(0);
      battlefield::FakeMatchService::describeMatch(c.pending, {"me", "rival"}, 0, 4, turn->getBytes());
    }
    battlefield::FakeMatchService::setPendingMatch(c.pending);
    ProbeSplash* splash = splashAt(SplashScene::kStateDone);
    auto arrived = [&] {
      return dynamic_cast<LoadingSceneGame*>(stage.running()) != nullptr ||
             dynamic_cast<MainMenu*>(stage.running()) != nullptr;
    };
    // Through the two-second white fade.
    EXPECT_GE(stage.framesUntil(arrived, 200), 100);
    auto* loading = dynamic_cast<LoadingSceneGame*>(stage.running());
    auto* menu = dynamic_cast<MainMenu*>(stage.running());
    if (c.opensMatch) {
      ASSERT_NE(loading, nullptr);
      EXPECT_EQ(loading->getStartSettings().mode, dunefront::GAME_MODE_ONLINE_TURN_BASED);
      EXPECT_TRUE(loading->isFromSavegame()) << "an online match resumes from its turn data";
    } else {
      EXPECT_NE(menu, nullptr);
    }
    splash->release();
  }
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

// The standard graphics set in a window twice as tall: the picture covers the frame as it does
// in the small window, not half of it.
TEST(SplashSceneTest, ThePictureCoversTheSameShareOfTheFrameAtEverySize) {
  loadingtest::LoadingStage stage;
  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  const cocos2d::Size frame = view->getFrameSize();
  std::vector<float> shares;
  for (const cocos2d::Size& size : {cocos2d::Size(480, 320), cocos2d::Size(960, 640)}) {
    view->setFrameSize(size.width, size.height);
    view->setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    ProbeSplash* splash = ProbeSplash::make();
    ASSERT_NE(splash->picture(), nullptr);
    shares.push_back(splash->picture()->getBoundingBox().size.width /
                     cocos2d::Director::getInstance()->getWinSize().width);
  }
  view->setFrameSize(frame.width, frame.height);
  view->setDesignResolutionSize(480, 320, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
  EXPECT_GT(shares[0], 0.75f) << "the picture does not cover most of the small frame";
  EXPECT_FLOAT_EQ(shares[1], shares[0]);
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
