// The daily reward as the main menu shows it: which day is offered after which claim, the track's
// look, the payment and what the profile file holds afterwards, the closing, and the amounts.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "RewardStage.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/DailyRewardNode.h"
#include "wrapper/LocalNotifications.h"

namespace {

using rewardtest::localTime;
using rewardtest::Opener;
using rewardtest::RewardStage;

// A POSIX time zone rule: one hour ahead of UTC, with summer time from the last Sunday in March to
// the last Sunday in October. In 2026 the change in March falls on the 29th, which one of the
// cases below uses.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }

// The profile as a player left it: a claim of the given day at the given time.
void claimedBefore(RewardStage& stage, int day, int64_t when) {
  // The clock is set first because the claim time is taken from it. The day can only be counted
  // up, so it is reset and then raised step by step: day 3 takes three increases.
  stage.now = when;
  profile()->updateLastDailyRewardTime();
  profile()->resetLastDailyRewardDay();
  for (int i = 0; i < day; ++i) profile()->increaseLastDailyRewardDay();
}

// Returns the tile's first label among its direct children, or null if it has none.
cocos2d::Label* caption(cocos2d::Sprite* tile) {
  for (cocos2d::Node* child : tile->getChildren()) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(child)) return label;
  }
  return nullptr;
}

// A running action on the gold icon counts as pulsing; a tile without that icon counts as still.
bool pulses(cocos2d::Sprite* tile) {
  cocos2d::Node* gold = tile->getChildByTag(DailyRewardNode::TAG_GOLD_ICON);
  return gold && gold->getNumberOfRunningActions() > 0;
}

TEST(DailyRewardTest, TheOfferedDayFollowsTheLastClaimOnTheLocalCalendar) {
  // Must stand before the table, because the localTime() calls in it are evaluated under this
  // zone.
  rewardtest::ScopedTimeZone zone(kBerlin);
  // Calendar days decide, not elapsed hours. From 23:50 to 00:10 is 20 minutes but a new day, so
  // day 4 follows day 3. From noon on the 8th to 00:30 on the 10th skips a whole day and starts
  // again at 1. The night of the time change leaves just 22.5 hours between claims and still
  // counts as the next day.
  const struct {
    const char* what;
    int storedDay;
    int64_t claimed;
    int64_t now;
    int offered;
    // The stored day right after opening, before any claim. An unbroken row leaves it alone, even
    // a finished week with its 7, while a gap sets it to 0.
    int storedWhenOpen;
  } cases[] = {
      {"day 7 yesterday", 7, localTime(2026, 6, 9, 12, 0), localTime(2026, 6, 10, 9, 0), 1, 7},
      {"day 3 at 23:50, now 00:10", 3, localTime(2026, 6, 9, 23, 50), localTime(2026, 6, 10, 0, 10), 4, 3},
      {"two calendar days ago", 3, localTime(2026, 6, 8, 12, 0), localTime(2026, 6, 10, 0, 30), 1, 0},
      {"same day of month, a month later", 2, localTime(2026, 5, 10, 9, 0), localTime(2026, 6, 10, 9, 0), 1, 0},
      {"across the change to summer time", 5, localTime(2026, 3, 28, 23, 30), localTime(2026, 3, 29, 23, 0), 6, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardStage stage;
    claimedBefore(stage, c.storedDay, c.claimed);
    stage.now = c.now;
    ASSERT_TRUE(profile()->getShowDailyRewardPopup());
    const int goldBefore = profile()->getGold();

    Opener opener;
    auto* node = DailyRewardNode::create(&opener, Opener::firstSelector());
    ASSERT_NE(node, nullptr);
    Popup* popup = stage.showLarge(node);
    EXPECT_EQ(node->getCurrentDay(), c.offered);
    EXPECT_EQ(profile()->getLastDailyRewardDay(), c.storedWhenOpen);
    ASSERT_EQ(node->getDayTiles().size(), 7u);
    for (int day = 1; day <= 7; ++day) {
      cocos2d::Sprite* tile = node->getDayTiles()[static_cast<size_t>(day - 1)];
      EXPECT_EQ(tile->getTag(), day);
      // Days after the offered one are greyed, the offered and earlier ones are white. With day 4
      // offered, tiles 5 to 7 are grey and tile 4 alone pulses.
      const cocos2d::Color3B expected = day > c.offered ? cocos2d::Color3B(180, 180, 180) : cocos2d::Color3B::WHITE;
      ASSERT_NE(caption(tile), nullptr);
      EXPECT_EQ(caption(tile)->getColor(), expected) << "day " << day;
      EXPECT_EQ(pulses(tile), day == c.offered) << "day " << day;
    }

    stage.seconds(0.6f);
    stage.tapCentre(node->getClaimButton());
    // The default amount grows by 50 with each day, so day 4 pays 200 and day 6 pays 300.
    const int amount = 50 * c.offered;
    EXPECT_EQ(profile()->getGold(), goldBefore + amount);
    EXPECT_EQ(profile()->getLastDailyRewardDay(), c.offered);
    // Taken right after the tap, so payment, time and day must be in the file before the popup has
    // closed.
    const dunefront::PlayerProfile saved = stage.savedProfile();
    EXPECT_EQ(saved.getGold(), goldBefore + amount);
    EXPECT_EQ(saved.getLastDailyRewardTime(), c.now);
    EXPECT_EQ(saved.getLastDailyRewardDay(), c.offered);
    EXPECT_FALSE(profile()->getShowDailyRewardPopup()) << "claimed for today";

    // Dismissed at 2.8 s, then the plate's own closing.
    stage.seconds(3.5f);
    EXPECT_FALSE(stage.isShown(popup));
    EXPECT_EQ(opener.firsts, 1);
  }
}

TEST(DailyRewardTest, ADamagedDayInTheProfileFileStartsTheWeekAgain) {
  rewardtest::ScopedTimeZone zone(kBerlin);
  RewardStage stage;
  const int64_t claimed = localTime(2026, 6, 9, 18, 17);
  claimedBefore(stage, 2, claimed);
  ASSERT_TRUE(profile()->save());
  // The day is the byte after the claim time's text; -3 is what a damaged byte may read as.
  std::string bytes;
  {
    std::ifstream in(stage.savedProfilePath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The claim time serves as a landmark in the file. If its ten digits start at offset 20, the
  // day's byte is at 30.
  const size_t at = bytes.find(std::to_string(claimed));
  ASSERT_NE(at, std::string::npos);
  const size_t dayAt = at + std::to_string(claimed).size();
  // Confirms the assumed layout before anything is overwritten: the day stored above was 2.
  ASSERT_EQ(bytes[dayAt], 2);
  bytes[dayAt] = static_cast<char>(-3);
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the profile is loaded again. Binary mode keeps them unchanged.
  std::ofstream(stage.savedProfilePath(), std::ios::binary | std::ios::trunc) << bytes;
  stage.reloadProfile();
  // The damaged value gets through loading as it is, so it is the reward node that has to cope
  // with it.
  ASSERT_EQ(profile()->getLastDailyRewardDay(), -3);

  stage.now = localTime(2026, 6, 10, 9, 0);
  stage.ui().driver().clearLog();
  auto* node = DailyRewardNode::create(nullptr, nullptr);
  stage.showLarge(node);
  // Yesterday's claim would normally lead to the stored day plus one, here -2; a value outside the
  // week gives day 1 instead.
  EXPECT_EQ(node->getCurrentDay(), 1);
  EXPECT_TRUE(stage.ui().driver().logContains("off the week"));
  stage.seconds(0.6f);
  stage.tapCentre(node->getClaimButton());
  EXPECT_EQ(profile()->getGold(), 50);
  EXPECT_EQ(stage.savedProfile().getLastDailyRewardDay(), 1);
}

TEST(DailyRewardTest, TheConfiguredAmountsArePaidAndAMissingOneFallsBackToTheDefault) {
  rewardtest::ScopedTimeZone zone(kBerlin);
  const struct {
    const char* what;
    // A value of -1 skips the setter and leaves the defaults in place, while 0 is really handed in
    // and must be turned down in favour of the default.
    int configured;  // for day 3; 0 leaves no usable amount
    int paid;
  } cases[] = {
      {"the default", -1, 150},
      {"from the local configuration", 420, 420},
      {"no usable amount", 0, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardStage stage;
    // Day 2 claimed the day before makes day 3 the offered one, which is the day whose amount is
    // configured. Its default is 3 times 50, so 150.
    claimedBefore(stage, 2, localTime(2026, 6, 9, 12, 0));
    stage.now = localTime(2026, 6, 10, 12, 0);
    // The loading scene hands in the "daily.reward" amounts of the local configuration this way.
    if (c.configured >= 0) profile()->setDailyRewardAmount(3, c.configured);
    auto* node = DailyRewardNode::create(nullptr, nullptr);
    stage.showLarge(node);
    stage.seconds(0.6f);
    stage.tapCentre(node->getClaimButton());
    EXPECT_EQ(profile()->getGold(), c.paid);
    EXPECT_EQ(stage.savedProfile().getGold(), c.paid);
  }
}

TEST(DailyRewardTest, WithoutTheAdNetworkOnlyTheClaimButtonStandsAtAQuarterOfTheWidth) {
  RewardStage stage;
  auto* node = DailyRewardNode::create(nullptr, nullptr);
  stage.showLarge(node);
  EXPECT_EQ(node->getDoubleButton(), nullptr);
  ASSERT_EQ(node->getButtons().size(), 1u);
  EXPECT_EQ(node->getButtons()[0], node->getClaimButton());
  // With the anchor at zero this is the button's left edge, not its centre: a node 400 wide has it
  // start at 100.
  EXPECT_FLOAT_EQ(node->getClaimButton()->getPositionX(), 0.25f * node->getContentSize().width);
  EXPECT_EQ(node->getClaimButton()->getAnchorPoint(), cocos2d::Vec2::ZERO);
  // The hint is recognised by its translated text, so no label may carry it when there is no
  // button for doubling.
  const std::string hint = qzutil::Language::getString("T_DAILY_REWARD_WATCH_FOR_DOUBLE");
  for (cocos2d::Node* child : node->getChildren()) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(child)) {
      EXPECT_NE(label->getString(), hint);
    }
  }
  EXPECT_EQ(RewardStage::dailyRequests(), 0);
}

TEST(DailyRewardTest, ThePaymentRunsOnceAndThePopupClosesAfterItsDelayWithTheReminder) {
  RewardStage stage;
  Opener opener;
  auto* node = DailyRewardNode::create(&opener, Opener::firstSelector());
  Popup* popup = stage.showLarge(node);
  stage.seconds(0.6f);
  EXPECT_TRUE(dfplatform::LocalNotifications::scheduled().empty());
  stage.tapCentre(node->getClaimButton());
  // Neither a second tap nor a direct call asking for the doubled amount may pay again once the
  // first claim has gone through.
  stage.tapCentre(node->getClaimButton());
  node->startGoldAnimation(true);
  EXPECT_EQ(profile()->getGold(), 50) << "one payment, not doubled";
  EXPECT_FALSE(node->getClaimButton()->getIsEnabled());

  // Stops 0.1 seconds short of the delay; the 0.2 seconds further down then pass it by the same
  // margin. The callback and the reminder are thus tied to the closing, not to the claim.
  stage.seconds(DailyRewardNode::CLOSE_DELAY - 0.1f);
  EXPECT_TRUE(stage.isShown(popup));
  EXPECT_EQ(opener.firsts, 0);
  EXPECT_TRUE(dfplatform::LocalNotifications::scheduled().empty());
  stage.seconds(0.2f);
  EXPECT_EQ(opener.firsts, 1);
  EXPECT_EQ(dfplatform::LocalNotifications::scheduled().size(), 1u);
  stage.seconds(1.0f);
  EXPECT_FALSE(stage.isShown(popup));
  // Checked again after the closing has finished, so that neither the callback nor the reminder
  // comes a second time.
  EXPECT_EQ(opener.firsts, 1);
  EXPECT_EQ(dfplatform::LocalNotifications::scheduled().size(), 1u);
}

TEST(DailyRewardTest, OutsideAPopupClosingDoesNothing) {
  RewardStage stage;
  Opener opener;
  // A plain node stands in the place of the popup, so the reward has a parent but nothing that can
  // be dismissed.
  auto* holder = cocos2d::Node::create();
  stage.ui().scene()->addChild(holder);
  auto* node = DailyRewardNode::create(&opener, Opener::firstSelector());
  holder->addChild(node);
  stage.ui().step();
  stage.tapCentre(node->getClaimButton());
  // The payment does not depend on a popup. Only what belongs to the closing, the callback and the
  // reminder, stays away, and the node remains where it was.
  EXPECT_EQ(profile()->getGold(), 50);
  stage.seconds(3.5f);
  EXPECT_EQ(opener.firsts, 0);
  EXPECT_TRUE(dfplatform::LocalNotifications::scheduled().empty());
  EXPECT_EQ(node->getParent(), holder);
}

}  // namespace
