// The daily reward's doubling video over the ad-network stand-in: the request cycle, the
// arrival, the doubled payment, and a started video that never pays giving the claim back.
#include <gtest/gtest.h>

#include <string>

#include "RewardStage.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/InterstitialManager.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/DailyRewardNode.h"

namespace {

using rewardtest::localTime;
using rewardtest::Opener;
using rewardtest::RewardStage;

// Looked up on every call because RewardStage purges the shared instance when it starts and when
// it ends, so a pointer kept from one stage would not serve in the next.
dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

// The dots are children of the double button that exist only while it waits, so finding the first
// one by its tag is enough to tell the two states apart.
bool hasWaitingDots(DailyRewardNode* node) {
  return node->getDoubleButton()->getChildByTag(DailyRewardNode::TAG_FIRST_DOT) != nullptr;
}

// Day 3 is due: day 2 was claimed yesterday.
DailyRewardNode* openOnDayThree(RewardStage& stage, Opener* opener) {
  // mktime reads the zone inside localTime, so it has to be set before both conversions. It is put
  // back when this function returns, while the stage keeps the computed times.
  rewardtest::ScopedTimeZone zone("UTC");
  stage.now = localTime(2026, 6, 9, 12, 0);
  // The profile stamps the claim from the stage's clock, so the clock stands at 9 June for this
  // call and moves on only afterwards. A fresh profile has claimed no day, so two increases leave
  // day 2 as the last one and day 3 as the next to pay.
  profile()->updateLastDailyRewardTime();
  profile()->increaseLastDailyRewardDay();
  profile()->increaseLastDailyRewardDay();
  stage.now = localTime(2026, 6, 10, 12, 0);
  auto* node = DailyRewardNode::create(opener, Opener::firstSelector());
  stage.showLarge(node);
  return node;
}

TEST(DailyRewardVideoTest, AnArrivedVideoDoublesTheDaysGold) {
  RewardStage stage;
  // The video is started before the node is created, because a node made without it has no
  // doubling part to test.
  stage.startVideo("fill");
  Opener opener;
  DailyRewardNode* node = openOnDayThree(stage, &opener);
  ASSERT_NE(node->getDoubleButton(), nullptr);
  EXPECT_EQ(node->getButtons().size(), 2u);
  EXPECT_FALSE(node->getDoubleButton()->getIsEnabled());
  EXPECT_TRUE(hasWaitingDots(node));
  // With this anchor the claim button hangs by its bottom right corner, so it grows to the left,
  // towards the double button; the two checks below keep it clear of that button and inside the
  // node.
  EXPECT_EQ(node->getClaimButton()->getAnchorPoint(), cocos2d::Vec2(1.0f, 0.0f));
  EXPECT_LE(node->getDoubleButton()->getBoundingBox().getMaxX(), node->getClaimButton()->getBoundingBox().getMinX())
      << "side by side, not over each other";
  EXPECT_LE(node->getClaimButton()->getBoundingBox().getMaxX(), node->getContentSize().width);

  // The checks stand on both sides of the 3 s mark, at about 2.9 s and 3.2 s, with enough slack
  // that rounding up to whole frames cannot cross it early. The next 0.2 s are for the video's
  // arrival.
  stage.seconds(2.9f);
  EXPECT_EQ(RewardStage::dailyRequests(), 0) << "the first request waits 3 s";
  stage.seconds(0.3f);
  EXPECT_EQ(RewardStage::dailyRequests(), 1);
  stage.seconds(0.2f);
  EXPECT_TRUE(node->getDoubleButton()->getIsEnabled());
  EXPECT_EQ(node->getDoubleButton()->getColor(), cocos2d::Color3B::WHITE);
  EXPECT_FALSE(hasWaitingDots(node));

  stage.tapCentre(node->getDoubleButton());
  EXPECT_TRUE(node->isShowingVideo());
  // Both buttons lock with the tap itself, before the network has answered, so the reward cannot
  // be claimed plainly while the video runs.
  EXPECT_FALSE(node->getClaimButton()->getIsEnabled());
  EXPECT_FALSE(node->getDoubleButton()->getIsEnabled());
  stage.seconds(0.2f);
  EXPECT_TRUE(node->isClaimed());
  // Day 3 is worth 150, so the finished video pays 2 x 150 = 300. The file is checked as well, to
  // show that the payment was saved and not only held in memory.
  EXPECT_EQ(profile()->getGold(), 300);
  EXPECT_EQ(stage.savedProfile().getGold(), 300);
  EXPECT_EQ(stage.savedProfile().getLastDailyRewardDay(), 3);

  // Another finish, as a platform might repeat it, pays nothing more.
  qzutil::InterstitialManager::postMessage(qzutil::InterstitialManager::kMessageRewardedFinished,
                                           DailyRewardNode::VIDEO_MODULE, {"1"});
  // The opener is told with a delay: not yet at about 2.7 s after the tap on the double button,
  // but by about 3.0 s.
  stage.seconds(2.5f);
  EXPECT_EQ(profile()->getGold(), 300);
  EXPECT_EQ(opener.firsts, 0);
  stage.seconds(0.3f);
  EXPECT_EQ(opener.firsts, 1);
}

TEST(DailyRewardVideoTest, AFinishAfterTheClaimPaysNothingMore) {
  RewardStage stage;
  stage.startVideo("fill");
  Opener opener;
  DailyRewardNode* node = openOnDayThree(stage, &opener);
  stage.seconds(3.5f);
  ASSERT_TRUE(node->getDoubleButton()->getIsEnabled());
  // The plain claim is taken although a video is ready, which must also close the way to doubling
  // it later.
  stage.tapCentre(node->getClaimButton());
  EXPECT_EQ(profile()->getGold(), 150);
  EXPECT_FALSE(node->getDoubleButton()->getIsEnabled());
  qzutil::InterstitialManager::postMessage(qzutil::InterstitialManager::kMessageRewardedFinished,
                                           DailyRewardNode::VIDEO_MODULE, {"1"});
  stage.seconds(0.5f);
  EXPECT_EQ(profile()->getGold(), 150);
  stage.seconds(2.4f);
  EXPECT_EQ(opener.firsts, 1);
}

TEST(DailyRewardVideoTest, WhileNoVideoArrivesTheRequestsKeepTheirPace) {
  const struct {
    const char* load;
    // With a request at about 3, 6 and 9 s, ten seconds hold three; the fourth would fall at 12 s.
    int requestsAfterTenSeconds;
  } cases[] = {
      // Every failure asks again 3 s later: one request on its way at a time.
      {"nofill", 3},
      // A network that never answers was asked once and is not asked over it.
      {"silent", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    // A new stage for each case sets the request counter back to zero and starts from an unclaimed
    // profile.
    RewardStage stage;
    stage.startVideo(c.load);
    DailyRewardNode* node = openOnDayThree(stage, nullptr);
    stage.seconds(10.0f);
    EXPECT_EQ(RewardStage::dailyRequests(), c.requestsAfterTenSeconds);
    EXPECT_FALSE(node->getDoubleButton()->getIsEnabled());
    EXPECT_TRUE(hasWaitingDots(node));
    ASSERT_TRUE(node->getClaimButton()->getIsEnabled()) << "the claim never waits for a video";
    stage.tapCentre(node->getClaimButton());
    EXPECT_EQ(profile()->getGold(), 150);
  }
}

TEST(DailyRewardVideoTest, AStartedVideoThatNeverPaysGivesTheClaimBack) {
  const struct {
    const char* what;
    const char* show;
    bool dismissed;  // the test posts a dismissal without a finish
    // Time to run after the event that should end the wait, before the claim button is checked
    // again.
    float wait;
  } cases[] = {
      {"dismissed without a finish", "silent", true, 0.2f},
      // A skipped or failed show ends the wait by itself, and doubles nothing.
      {"a skipped video", "skip", false, 0.2f},
      {"a failed show", "fail", false, 0.2f},
      {"no answer at all", "silent", false, DailyRewardNode::SHOW_ANSWER_TIMEOUT + 0.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardStage stage;
    stage.startVideo("fill", c.show);
    DailyRewardNode* node = openOnDayThree(stage, nullptr);
    stage.seconds(3.5f);
    ASSERT_TRUE(node->getDoubleButton()->getIsEnabled());
    stage.tapCentre(node->getDoubleButton());
    EXPECT_FALSE(node->getClaimButton()->getIsEnabled());
    stage.seconds(0.2f);
    // The claim button is checked as still locked just before the message, so it must be the
    // dismissal that frees it.
    if (c.dismissed) {
      ASSERT_FALSE(node->getClaimButton()->getIsEnabled());
      qzutil::InterstitialManager::postMessage(qzutil::InterstitialManager::kMessageDismissed,
                                               DailyRewardNode::VIDEO_MODULE, {});
    } else if (std::string(c.show) == "silent") {
      // Together with the 0.2 s above this stops 0.8 s short of the timeout counted from the tap,
      // so the lock must still hold; the case's own wait then runs past the timeout.
      stage.seconds(DailyRewardNode::SHOW_ANSWER_TIMEOUT - 1.0f);
      EXPECT_FALSE(node->getClaimButton()->getIsEnabled()) << "a video may run for a while";
    }
    stage.seconds(c.wait);
    EXPECT_TRUE(node->getClaimButton()->getIsEnabled());
    EXPECT_FALSE(node->isShowingVideo());
    EXPECT_EQ(profile()->getGold(), 0);
    // Long enough for the 3 s before the next request and for its video to arrive.
    stage.seconds(3.5f);
    EXPECT_TRUE(node->getDoubleButton()->getIsEnabled()) << "the next video is offered";
    // A plain claim after the lost video pays the single 150, so the failed attempt neither used
    // up the day nor left a doubling behind.
    stage.tapCentre(node->getClaimButton());
    EXPECT_EQ(profile()->getGold(), 150);
  }
}

}  // namespace
