// A player comes back the next day: the menu opens the daily reward in its large popup over the
// greyed screen, the player taps the claim button, the popup goes by itself and the gold is in
// the profile file on disk. Run at both phone frame sizes on the real sheets and texts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "AppDelegate.h"
#include "SharedData.h"
#include "UiStage.h"
#include "WritableDir.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/DailyRewardNode.h"

namespace {

using dftest::FrameSize;

// The menu's side of it: the reward is offered only when it is due and nothing else is up.
class Menu : public cocos2d::Ref {
 public:
  void open() {
    if (!dunefront::PlayerProfile::sharedInstance()->getShowDailyRewardPopup()) return;
    if (NotificationManager::sharedInstance()->hasActivePopups()) return;
    node = DailyRewardNode::create(this, static_cast<cocos2d::SEL_CallFunc>(&Menu::onDailyRewardFinished));
    popup = Popup::createWithNodeLarge(node);
    popup->show(true);
  }
  void onDailyRewardFinished() { ++finished; }
  DailyRewardNode* node = nullptr;
  Popup* popup = nullptr;
  int finished = 0;
};

class DailyRewardMenuStepTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
    ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
    ASSERT_TRUE(stage_->loadSheet("gfx/playMore"));
    AppDelegate::fillSharedMenuData();
    dunefront::PlayerProfile::purgeInstance();
  }
  void TearDown() override {
    dunefront::PlayerProfile::purgeInstance();
    stage_.reset();
    corvanta::SharedData::purgeInstance();
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  }
  // The profile file of a player who claimed a day ago.
  void claimedADayAgo(int gold) {
    dunefront::ProfileEnvironment environment = dunefront::ProfileEnvironment::systemDefaults();
    const auto wall = environment.nowMicros;
    environment.nowMicros = [wall] { return wall() - 86400LL * 1000000; };
    dunefront::PlayerProfile yesterday(environment);
    yesterday.setGold(gold);
    yesterday.updateLastDailyRewardTime();
    ASSERT_TRUE(yesterday.saveTo(writable_.path(), *dunefront::AchievementManager::sharedInstance()));
  }
  void seconds(float s) { stage_->step(static_cast<int>(std::ceil(s * 60.0f))); }

  std::unique_ptr<dftest::UiStage> stage_;
  dftest::WritableDir writable_;
};

TEST_P(DailyRewardMenuStepTest, ThePlayerClaimsTheDayAndTheGoldIsSaved) {
  claimedADayAgo(700);
  Menu menu;
  menu.open();
  ASSERT_NE(menu.popup, nullptr) << "a day later the reward is due";
  seconds(0.6f);
  EXPECT_EQ(menu.node->getCurrentDay(), 1);

  MenuButton* claim = menu.node->getClaimButton();
  stage_->tap(claim, {claim->getContentSize().width / 2.0f, claim->getContentSize().height / 2.0f});
  ASSERT_TRUE(menu.node->isClaimed()) << "the tap reached the claim button";
  seconds(DailyRewardNode::CLOSE_DELAY - 0.1f);
  EXPECT_TRUE(NotificationManager::sharedInstance()->hasActivePopups());
  seconds(1.0f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->hasActivePopups());
  EXPECT_EQ(menu.finished, 1);

  dunefront::PlayerProfile saved(dunefront::ProfileEnvironment::systemDefaults());
  saved.loadFrom(writable_.path(), *dunefront::AchievementManager::sharedInstance());
  EXPECT_EQ(saved.getGold(), 750);
  EXPECT_EQ(saved.getLastDailyRewardDay(), 1);
  EXPECT_FALSE(saved.getShowDailyRewardPopup()) << "claimed for today";

  menu.open();
  EXPECT_FALSE(NotificationManager::sharedInstance()->hasActivePopups()) << "not twice a day";
}

INSTANTIATE_TEST_SUITE_P(Frames, DailyRewardMenuStepTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
