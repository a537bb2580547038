// The achievement toast: its stay without a tap, a tap during the rise that sends it down and
// swallows the touch, how much of it rises with the text, and a record without an icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RewardStage.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "gamedata/BaseAchievementData.h"
#include "ui/NotificationManager.h"
#include "ui/popups/AchievementPopup.h"

namespace {

using dftest::FrameSize;
using rewardtest::RewardStage;

// An empty description blanks the name too, so such a record has no text at all and serves as the
// lower end of the rise.
dunefront::BaseAchievementData record(const std::string& icon, const std::string& description) {
  dunefront::BaseAchievementData data;
  data.setId("toast");
  data.setNameMacro(description.empty() ? "" : "Sand Walker");
  data.setDescriptonMacro(description);
  data.setSpriteFrameName(icon);
  return data;
}

const std::string kLongDescription =
    "Cross the whole desert with one column of tanks, losing none of them on the way, while the enemy holds "
    "every well and every pass and the storms close the roads behind you for three days and three nights";

// Keeps one toast alive past its own removal from the screen, so a test can still ask for its
// parent and position afterwards.
class AchievementToastTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage_ = std::make_unique<RewardStage>(GetParam().width, GetParam().height); }
  void TearDown() override {
    // The reference goes before the stage does, so the toast is not released after its engine has
    // been taken down.
    if (toast_ != nullptr) toast_->release();
    stage_.reset();
  }
  // Call it at most once per test: toast_ holds a single pointer, and that is the one TearDown
  // releases.
  AchievementPopup* make(const dunefront::BaseAchievementData& data) {
    toast_ = AchievementPopup::create(&data);
    if (toast_ != nullptr) toast_->retain();
    return toast_;
  }
  // A toast is on screen as long as the notification manager is its parent. It needs a toast from
  // make(), since it does not check for null.
  bool shown() const { return toast_->getParent() == NotificationManager::sharedInstance(); }

  std::unique_ptr<RewardStage> stage_;
  AchievementPopup* toast_ = nullptr;
};

TEST_P(AchievementToastTest, WithoutATapItStaysTenSecondsAndIsGoneAfterEleven) {
  AchievementPopup* toast = make(record("IconShop", "Win"));
  ASSERT_NE(toast, nullptr);
  toast->show();
  EXPECT_EQ(toast->getLocalZOrder(), 9999);
  EXPECT_FLOAT_EQ(toast->getPositionY(), 0.0f) << "it starts below the screen";
  EXPECT_FALSE(NotificationManager::sharedInstance()->isActive()) << "a toast does not make the game modal";
  stage_->seconds(0.55f);
  EXPECT_NEAR(toast->getPositionY(), toast->getContentSize().height * toast->getMoveScale(), 0.5f);
  // 0.55 s and 10.2 s make 10.75 s, with the toast still up; another 0.4 s makes 11.15 s, when it
  // is gone. That fits half a second up, ten seconds of stay and half a second down.
  stage_->seconds(10.2f);
  EXPECT_TRUE(shown());
  stage_->seconds(0.4f);
  EXPECT_FALSE(shown());
}

TEST_P(AchievementToastTest, ATapDuringTheRiseSendsItDownAndIsSwallowed) {
  int below = 0;
  auto* listener = cocos2d::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&below](cocos2d::Touch*, cocos2d::Event*) {
    ++below;
    return true;
  };
  // cocos2d serves lower fixed priorities first, so this listener at 10 counts a touch only when
  // nobody before it has swallowed it.
  cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 10);
  AchievementPopup* toast = make(record("IconShop", "Win"));
  ASSERT_NE(toast, nullptr);
  toast->show();
  stage_->seconds(0.25f);
  const float risen = toast->getPositionY();
  ASSERT_GT(risen, 0.0f);
  // A quarter of a second is about half of the rise, so the tap aims at 90 percent of the height,
  // near the top edge, which comes on screen first.
  stage_->ui().tap(toast, {toast->getContentSize().width / 2.0f, toast->getContentSize().height * 0.9f});
  EXPECT_EQ(below, 0);
  stage_->ui().step();
  EXPECT_LT(toast->getPositionY(), risen) << "down at once";
  stage_->seconds(0.6f);
  EXPECT_FALSE(shown());
  // The listener's callback refers to the local counter, so it has to be off the dispatcher before
  // the test returns.
  cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_P(AchievementToastTest, ALongerTextRisesFurtherWithinItsBounds) {
  const dunefront::BaseAchievementData noText = record("IconShop", "");
  const dunefront::BaseAchievementData shortText = record("IconShop", "Win");
  const dunefront::BaseAchievementData longText = record("IconShop", kLongDescription);
  // Created directly, since make() holds one toast only. No frame is stepped here, so the
  // autorelease pool does not take them away before the checks are done.
  AchievementPopup* little = AchievementPopup::create(&noText);
  AchievementPopup* some = AchievementPopup::create(&shortText);
  AchievementPopup* much = AchievementPopup::create(&longText);
  ASSERT_NE(little, nullptr);
  ASSERT_NE(some, nullptr);
  ASSERT_NE(much, nullptr);
  EXPECT_FLOAT_EQ(little->getMoveScale(), AchievementPopup::MOVE_SCALE_MIN);
  EXPECT_GE(some->getMoveScale(), little->getMoveScale());
  EXPECT_GT(much->getMoveScale(), some->getMoveScale());
  EXPECT_LE(much->getMoveScale(), AchievementPopup::MOVE_SCALE_MAX);
  EXPECT_FLOAT_EQ(much->getIcon()->getScale(), much->getMoveScale());
  // The setter limits what it is given, so whichever value is asked for, the result stays within
  // the two constants.
  for (float asked : {0.1f, 0.75f, 2.0f}) {
    little->setMoveScale(asked);
    EXPECT_GE(little->getMoveScale(), AchievementPopup::MOVE_SCALE_MIN);
    EXPECT_LE(little->getMoveScale(), AchievementPopup::MOVE_SCALE_MAX);
  }
}

TEST_P(AchievementToastTest, ARecordWithoutAnIconStillGetsAToast) {
  // No name and an unknown name end alike: the icon node exists, with zero width, so code that
  // uses the icon needs no null check.
  for (const char* icon : {"", "NoSuchIcon"}) {
    SCOPED_TRACE(icon);
    const dunefront::BaseAchievementData data = record(icon, "Win");
    AchievementPopup* toast = AchievementPopup::create(&data);
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(toast->getIcon()->getContentSize().width, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, AchievementToastTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
