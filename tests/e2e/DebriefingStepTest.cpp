// A person wins the first mission and goes through its debriefing. A mission script of the
// test's completes every objective and ends the game as the first turn starts; the game's end
// fades into the debriefing, which the person watches to its end and then taps next (the next
// level's loading scene), or skips and then taps menu (the menus' loading scene, told of the level
// just unlocked). The saved profile file holds what the screen counted up to.
//
// Headless in the suite. With DF_DEBRIEF_CAPTURE naming a folder the same input plays in a window
// of the path's size and the final screen is saved there as a PNG:
//   DF_DEBRIEF_CAPTURE=/tmp/debrief SDL_VIDEODRIVER=x11 xvfb-run -a match_e2e_tests --gtest_filter='Debriefing*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "MatchRun.h"
#include "WatchWindow.h"
#include "TreePaths.h"
#include "WritableDir.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "platform/sdl/GLViewSDL.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/MissionLog.h"
#include "ui/buttons/MenuButton.h"

namespace {

using dunefront::PlayerProfile;

constexpr int kFirstContact = 90001;
constexpr int kOpenDesert = 90002;
// The script's three objectives, each paid once for itself and once more as the medal bonus.
constexpr int kObjectivesXp = 100 + 200 + 50;

struct Path {
  const char* name;
  bool hd;
  // Skip tapped while the first plate is up, else the whole sequence watched.
  bool skip;
  // Next tapped at the end, else menu.
  bool next;
};

const Path kPaths[] = {
    {"Watched480x320ThenNext", false, false, true},
    {"Skipped960x640ThenMenu", true, true, false},
};

class DebriefingStepTest : public ::testing::TestWithParam<Path> {
 protected:
  void SetUp() override {
    // A first install's record; the like-for-reward prompt is not due, so nothing stands over
    // the final screen.
    *PlayerProfile::sharedInstance() = PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    PlayerProfile::sharedInstance()->setReceivedFacebookLikeReward();

    e2e::MatchOptions options;
    options.levelId = kFirstContact;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    options.mission = true;
    options.missionScript = std::string(DF_TEST_SOURCE_DIR) + "/fixtures/lua/won_at_once.lua";
    options.scriptOrderSides = {1};
    options.hd = GetParam().hd;
    if (const char* folder = std::getenv("DF_DEBRIEF_CAPTURE")) {
      captureFolder_ = folder;
      window_ = e2e::openWatchWindow("debriefing step", options.hd);
      ASSERT_NE(window_, nullptr);
      options.view = window_;
    }
    run_ = std::make_unique<e2e::MatchRun>(options);
    ASSERT_TRUE(run_->start());
    // The texts of the plates, in English as after the game's start-up.
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({dftest::resourceDir() + "/shared/"});
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
    files->setSearchPaths(paths);
  }
  void TearDown() override {
    run_.reset();
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
    PlayerProfile::purgeInstance();
  }

  cocos2d::HeadlessDriver* driver() const { return run_->driver(); }
  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
  void seconds(float s) { driver()->step(static_cast<int>(s / cocos2d::HeadlessDriver::DEFAULT_DT + 0.5f)); }
  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    const cocos2d::Vec2 world =
        node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 at = driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver()->tap(at.x, at.y);
    driver()->step();
  }
  // Steps until the running scene is of type T; null when it does not come within the frames.
  template <typename T>
  T* waitFor(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (auto* scene = dynamic_cast<T*>(running())) return scene;
      driver()->step();
    }
    return dynamic_cast<T*>(running());
  }
  void capture(const std::string& what) {
    if (window_ == nullptr) return;
    EXPECT_TRUE(window_->saveLastFrame(captureFolder_ + "/debriefing-" + what + "-" + GetParam().name + ".png"));
  }
  std::string logText() const {
    std::string text;
    for (const std::string& line : run_->errorLines()) text += line + "\n";
    return text;
  }
  static int visiblePlates(const EndScene* scene) {
    int visible = 0;
    for (const MissionLog* plate : scene->getShownItems()) visible += plate->getOpacity() > 0 ? 1 : 0;
    return visible;
  }

  dftest::WritableDir writable_;
  std::unique_ptr<e2e::MatchRun> run_;
  cocos2d::GLViewSDL* window_ = nullptr;
  std::string captureFolder_;
};

TEST_P(DebriefingStepTest, TheWonMissionIsDebriefedSavedAndLeftByItsButton) {
  const Path& path = GetParam();
  // The game ends in the first turn and fades over a second into the debriefing.
  EndScene* scene = waitFor<EndScene>(60 * 20);
  ASSERT_NE(scene, nullptr) << "the won match never reached the debriefing; the log:\n" << logText();
  scene->retain();
  EXPECT_FALSE(scene->isSurrendered());
  EXPECT_EQ(scene->getLevelId(), kFirstContact);
  const EndSceneResults& results = scene->getResults();
  EXPECT_FALSE(results.defeat);
  EXPECT_TRUE(results.allObjectivesDone);
  EXPECT_EQ(results.totalXp, results.startXp + results.matchXp + 2 * kObjectivesXp);
  EXPECT_EQ(results.unlockedLevelId, kOpenDesert);

  const auto sequenceOver = [scene] {
    return scene->isFinishShown() && scene->isCountUpIdle() && scene->getPendingXp() == 0 &&
           scene->getGoldToCount() == 0 && scene->getMenuButton()->getIsEnabled();
  };
  if (path.skip) {
    // The first plate is up 2 s after the opening; the others are still to come.
    seconds(3.0f);
    ASSERT_GT(scene->getPendingItemCount(), 0u);
    tap(scene->getSkipButton());
    seconds(0.5f);
    EXPECT_TRUE(scene->isFinishShown()) << "the tap reached the skip button";
    EXPECT_EQ(visiblePlates(scene), 1) << "skipped early, the last plate of the list stays";
  } else {
    seconds(5.0f);
    EXPECT_FALSE(scene->isFinishShown()) << "plates are still dropping in";
  }
  ASSERT_TRUE(driver()->runUntil(sequenceOver, 60 * 90)) << "the sequence never ended";
  seconds(1.5f);
  if (!path.skip) {
    EXPECT_EQ(visiblePlates(scene), 1) << "watched to its end, the earlier plates have faded under the last";
  }
  EXPECT_NE(scene->getMedal(), nullptr) << "every objective done shows the medal";
  // The outcome stands in words between the insignia and the XP bar, inside the screen.
  const cocos2d::Label* title = scene->getTitle();
  ASSERT_NE(title, nullptr) << "the debriefing names no outcome";
  EXPECT_EQ(title->getString(), qzutil::Language::getString("T_MULTIPLAYER_ENDSCREEN_WON"));
  EXPECT_TRUE(title->isVisible());
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Rect box = title->getBoundingBox();
  const cocos2d::Vec2 low = title->getParent()->convertToWorldSpace(box.origin);
  const cocos2d::Vec2 high = title->getParent()->convertToWorldSpace(box.origin + cocos2d::Vec2(box.size));
  EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= window.width && high.y <= window.height)
      << "the title stands off screen";
  EXPECT_LT(high.y, title->getParent()->convertToWorldSpace(scene->getInsignia()->getBoundingBox().origin).y)
      << "the title runs into the insignia";
  capture("final");

  PlayerProfile saved(dunefront::ProfileEnvironment::systemDefaults());
  saved.loadFrom(writable_.path(), *dunefront::AchievementManager::sharedInstance());
  EXPECT_EQ(saved.getXp(), results.totalXp);
  EXPECT_EQ(scene->getShownXp(), saved.getXp()) << "the count-up ends at the saved XP";
  EXPECT_EQ(scene->getShownGold(), saved.getGold()) << "the gold count ends at the saved gold";
  EXPECT_TRUE(saved.hasPerfectlyFinishedLevel(kFirstContact));
  EXPECT_TRUE(saved.hasUnlockedLevel(kOpenDesert));

  if (path.next) {
    tap(scene->getNextButton());
    EXPECT_FALSE(scene->getMenuButton()->getIsEnabled()) << "every button goes off first";
    auto* loading = waitFor<LoadingSceneGame>(60 * 3);
    ASSERT_NE(loading, nullptr) << "next leads to the next level's loading scene";
    EXPECT_EQ(loading->getLevelId(), kOpenDesert);
    EXPECT_EQ(loading->getStartSettings().mode, dunefront::GAME_MODE_SINGLE_PLAYER);
    EXPECT_EQ(loading->getStartSettings().faction, scene->getStartSettings().faction);
  } else {
    tap(scene->getMenuButton());
    EXPECT_FALSE(scene->getNextButton()->getIsEnabled()) << "every button goes off first";
    // The menu loading scene moves on once it has loaded, so it is caught while it runs.
    auto* menu = waitFor<LoadingSceneMenu>(60 * 3);
    ASSERT_NE(menu, nullptr) << "menu leads to the menus' loading scene";
    EXPECT_EQ(menu->getGameMode(), dunefront::GAME_MODE_SINGLE_PLAYER);
    EXPECT_EQ(menu->getSelectedLevel(), kOpenDesert) << "the level selection is told of the unlock";
    EXPECT_EQ(menu->getCampaignId(), -1);
  }
  capture("left");
  scene->release();
}

INSTANTIATE_TEST_SUITE_P(Paths, DebriefingStepTest, ::testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace
