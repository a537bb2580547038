/*
 * Checks the rules of the player profile in memory: defaults, progress lists, saturating amounts,
 * time-based questions, loading hints and the social-gaming login. Clock, texts, random numbers
 * and service calls come from a FakeWorld, so a test moves time by changing nowSeconds and reads
 * back what the profile asked for. The second fixture instead drives a profile through the shared
 * SocialGamingManager, with native messages that arrive on the next framework update, and has to
 * purge the shared objects after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "ProfileTestEnvironment.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/SocialGamingManager.h"

using dunefront::PlayerProfile;
using profiletest::localTime;

namespace {

// The world is declared before the profile because members are built in that order and the
// profile's environment comes from the world.
class PlayerProfileTest : public ::testing::Test {
 protected:
  profiletest::FakeWorld world;
  PlayerProfile profile{world.environment()};
};

TEST_F(PlayerProfileTest, FreshInstallDefaults) {
  EXPECT_EQ(profile.getName(), "Recruit");
  EXPECT_EQ(profile.getGold(), 0);
  EXPECT_EQ(profile.getXp(), 0);
  EXPECT_FLOAT_EQ(profile.getMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(profile.getSoundVolume(), 0.75f);
  EXPECT_TRUE(profile.isFirstAppStart());
  EXPECT_TRUE(profile.isVibraEnabled());
  EXPECT_EQ(profile.getLastDailyRewardDay(), 0);
  // The reward time starts at the current time and not at 0, so a fresh install counts as claimed
  // today and shows no popup.
  EXPECT_EQ(profile.getLastDailyRewardTime(), world.nowSeconds);
  EXPECT_FALSE(profile.getShowDailyRewardPopup());
  EXPECT_EQ(profile.getLastPlayedLevel(), -1);
  EXPECT_EQ(profile.getLastSaveGameVersion(), -1);
  EXPECT_EQ(profile.getSavegameID(), "uuid-1");
  EXPECT_EQ(profile.getInterstitialWeight().at("DefaultInterstitials.UnityAdsInterstitials.weight"), 1);
  EXPECT_EQ(profile.getRateMeTimeout().at("RateMe.rateme.timeout.1"), 120);
  // Seven days pay 50 gold times the day, from 50 up to 350; a day outside the track pays 0.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(profile.getDailyRewardAmount(day), 50 * day);
  EXPECT_EQ(profile.getDailyRewardAmount(8), 0);
  EXPECT_EQ(profile.getKeyBindings().getKeyFor(dunefront::KEY_ACTION_GRID), 130);
}

TEST_F(PlayerProfileTest, ExperienceOnlyGrows) {
  profile.setXp(500);
  // A lower value is ignored without an error, and so are zero and negative additions below.
  profile.setXp(200);
  EXPECT_EQ(profile.getXp(), 500);
  profile.addXp(0);
  profile.addXp(-5);
  EXPECT_EQ(profile.getXp(), 500);
  profile.addXp(7);
  EXPECT_EQ(profile.getXp(), 507);
}

TEST_F(PlayerProfileTest, GoldAndExperienceSaturateInsteadOfWrapping) {
  // The sum would pass INT_MAX by 90, so it stops there; taking 5 away then works from the capped
  // value.
  profile.setGold(INT_MAX - 10);
  profile.addGold(100);
  EXPECT_EQ(profile.getGold(), INT_MAX);
  profile.addGold(-5);
  EXPECT_EQ(profile.getGold(), INT_MAX - 5);
  // setGold() accepts a negative amount, which lets the lower end be tested: INT_MIN + 1 - 100
  // stops at INT_MIN.
  profile.setGold(INT_MIN + 1);
  profile.addGold(-100);
  EXPECT_EQ(profile.getGold(), INT_MIN);
  profile.setXp(INT_MAX - 1);
  profile.addXp(50);
  EXPECT_EQ(profile.getXp(), INT_MAX);
}

TEST_F(PlayerProfileTest, AnimationSpeedStaysBelowOne) {
  // A speed of 1 is stored as 0.9999. Both Spine results equal the stored speed plus 0.75: 1.7499
  // here, and 1.0 for 0.25.
  profile.setAnimationSpeed(1.0f);
  EXPECT_FLOAT_EQ(profile.getAnimationSpeed(), 0.9999f);
  EXPECT_FLOAT_EQ(profile.getSpineAnimationSpeed(), 1.7499f);
  profile.setAnimationSpeed(0.25f);
  EXPECT_FLOAT_EQ(profile.getSpineAnimationSpeed(), 1.0f);
}

TEST_F(PlayerProfileTest, ProgressListsKeepNoDuplicates) {
  for (int id : {5, 3, 5}) profile.addUnlockedLevel(id);
  profile.addUnlockedCampaign(9);
  profile.addUnlockedCampaign(9);
  EXPECT_TRUE(profile.hasUnlockedLevel(3));
  EXPECT_FALSE(profile.hasUnlockedLevel(4));
  EXPECT_TRUE(profile.hasUnlockedCampaign(9));
  // Level 20 is finished twice, perfectly and then not. It stays a single entry, the later result
  // replaces the earlier one, and the list comes back in ascending order although 20 was added
  // first.
  profile.addFinishedLevel(20, true);
  profile.addFinishedLevel(10, false);
  profile.addFinishedLevel(20, false);
  EXPECT_EQ(profile.getFinishedMaps(), (std::vector<int>{10, 20}));
  EXPECT_TRUE(profile.hasFinishedLevel(20));
  EXPECT_FALSE(profile.hasPerfectlyFinishedLevel(20));
}

TEST_F(PlayerProfileTest, DailyRewardTrackWraps) {
  const struct {
    int from;
    // Day 0 means nothing has been claimed since the reset; the track itself runs from 1 to 7, so
    // 7 wraps to 1 and not to 0.
    int to;
  } cases[] = {{0, 1}, {1, 2}, {6, 7}, {7, 1}};
  for (const auto& c : cases) {
    profile.resetLastDailyRewardDay();
    for (int i = 0; i < c.from; ++i) profile.increaseLastDailyRewardDay();
    ASSERT_EQ(profile.getLastDailyRewardDay(), c.from);
    profile.increaseLastDailyRewardDay();
    EXPECT_EQ(profile.getLastDailyRewardDay(), c.to) << c.from;
  }
}

TEST_F(PlayerProfileTest, DailyRewardFollowsTheLocalCalendar) {
  // The popup is due once the local date is later than the claim's date, and the claim is followed
  // up if the date is the same or the next one. Two minutes across midnight are enough, while 36
  // hours over two dates break the run. The month and year rows fail for a comparison that looks
  // at the day number alone. A clock set back gives neither.
  const struct {
    const char* what;
    int64_t claimed;
    int64_t now;
    bool popup;
    bool following;
  } cases[] = {
      {"just before midnight, then just after", localTime(2026, 3, 9, 23, 59), localTime(2026, 3, 10, 0, 1), true,
       true},
      {"late next day", localTime(2026, 3, 9, 8, 0), localTime(2026, 3, 10, 23, 30), true, true},
      {"two calendar days later", localTime(2026, 3, 9, 12, 0), localTime(2026, 3, 11, 0, 30), true, false},
      {"same day", localTime(2026, 3, 9, 8, 0), localTime(2026, 3, 9, 22, 0), false, true},
      {"a month later, same day of month", localTime(2026, 3, 9, 8, 0), localTime(2026, 4, 9, 9, 0), true, false},
      {"a year later, same date", localTime(2026, 3, 9, 8, 0), localTime(2027, 3, 9, 9, 0), true, false},
      {"new year's eve, then new year's day", localTime(2026, 12, 31, 23, 0), localTime(2027, 1, 1, 0, 5), true,
       true},
      {"clock went backwards", localTime(2026, 3, 9, 8, 0), localTime(2026, 3, 8, 8, 0), false, false},
  };
  for (const auto& c : cases) {
    // The claim is stamped from the world's clock, so that clock must show the claim time before
    // the update call and move to the later time after it.
    world.nowSeconds = c.claimed;
    profile.updateLastDailyRewardTime();
    world.nowSeconds = c.now;
    EXPECT_EQ(profile.getShowDailyRewardPopup(), c.popup) << c.what;
    EXPECT_EQ(profile.getIsFollowingRewardDay(), c.following) << c.what;
  }
}

TEST_F(PlayerProfileTest, LikePagePopupWaitsForItsIntervalAndEndsWithTheReward) {
  // The interval is in minutes: 10 means 600 seconds, so 599 is too early and 600 is enough.
  // Updating the time starts the wait again, and once the reward is received no amount of waiting
  // brings the popup back.
  profile.setFacebookLikeTimeout(10);
  EXPECT_FALSE(profile.showFacebookLikePopup());
  world.nowSeconds += 599;
  EXPECT_FALSE(profile.showFacebookLikePopup());
  world.nowSeconds += 1;
  EXPECT_TRUE(profile.showFacebookLikePopup());
  profile.updateLastFacebookLike();
  EXPECT_FALSE(profile.showFacebookLikePopup());
  profile.setReceivedFacebookLikeReward();
  world.nowSeconds += 1000000;
  EXPECT_FALSE(profile.showFacebookLikePopup());
}

TEST_F(PlayerProfileTest, AnalyticsConsentQuestion) {
  EXPECT_TRUE(profile.showAnalyticsPopup());
  // This timeout is in seconds and must be exceeded: at exactly 100 the question stays away, at
  // 101 it returns. The like-page popup, by contrast, appears as soon as its interval is reached.
  profile.setAnalyticsTimeout(100);
  profile.setAnalyticsPopupState(false);
  EXPECT_FALSE(profile.isAnalyticsEnabled());
  world.nowSeconds += 100;
  EXPECT_FALSE(profile.showAnalyticsPopup());
  world.nowSeconds += 1;
  EXPECT_TRUE(profile.showAnalyticsPopup());
  // Agreeing starts analytics once and ends the question for good, where a refusal merely
  // postpones it.
  profile.setAnalyticsPopupState(true);
  EXPECT_EQ(world.analyticsInits, 1);
  world.nowSeconds += 1000000;
  EXPECT_FALSE(profile.showAnalyticsPopup());
}

TEST_F(PlayerProfileTest, LoadingHintsRunInOrderThenDrawFromTheSeededGenerator) {
  // A numbered hint takes part if the world has a text for its key, so all twelve are supplied,
  // with two digits as in "01" and "12".
  for (int i = 1; i <= 12; ++i) {
    const std::string key = std::string("T_LOADING_HINT_") + (i < 10 ? "0" : "") + std::to_string(i);
    world.texts[key] = "hint";
  }
  for (int i = 1; i <= 12; ++i) {
    const std::string expected = std::string("T_LOADING_HINT_") + (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_EQ(profile.getNextHintIndex(), expected);
  }
  // After the ordered pass hints are drawn at random from 13 keys, the twelve plus the no-ads one.
  // With 1300 draws each is expected about 100 times, so a missing key means it was left out. The
  // size is checked before seen[...] is read, since that operator inserts a missing key.
  std::map<std::string, int> seen;
  for (int i = 0; i < 1300; ++i) ++seen[profile.getNextHintIndex()];
  EXPECT_EQ(seen.size(), 13u);
  EXPECT_GT(seen["T_LOADING_HINT_NOADS"], 0);

  // For a player without ads the no-ads hint leaves the pool, which makes 12 keys.
  profile.setHasAds(false);
  seen.clear();
  for (int i = 0; i < 1200; ++i) ++seen[profile.getNextHintIndex()];
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen.count("T_LOADING_HINT_NOADS"), 0u);

  // Same seed, same sequence: a replayed loading screen shows the same hints.
  profiletest::FakeWorld other;
  other.texts = world.texts;
  PlayerProfile a(world.environment()), b(other.environment());
  // Both generators are seeded here because the draws above have already advanced the first. Two
  // new profiles then each finish their ordered pass before the random hints are compared.
  world.random.seed(99);
  other.random.seed(99);
  for (int i = 0; i < 12; ++i) {
    a.getNextHintIndex();
    b.getNextHintIndex();
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.getNextHintIndex(), b.getNextHintIndex());
}

TEST_F(PlayerProfileTest, WithoutHintTextsTheFirstHintIsShown) {
  // No text exists and the no-ads hint is ruled out, so the pool is empty and the first key serves
  // as the fallback.
  profile.setHasAds(false);
  EXPECT_EQ(profile.getNextHintIndex(), "T_LOADING_HINT_01");
}

TEST_F(PlayerProfileTest, SocialNameReplacesOnlyTheDefaultName) {
  // No social name is set yet, so nothing changes. The first one replaces the default "Recruit",
  // but a name the player chose is kept.
  EXPECT_FALSE(profile.syncSocialName());
  world.socialName = "DesertHawk";
  EXPECT_TRUE(profile.syncSocialName());
  EXPECT_EQ(profile.getName(), "DesertHawk");
  profile.setName("Chosen");
  world.socialName = "Other";
  EXPECT_FALSE(profile.syncSocialName());
  EXPECT_EQ(profile.getName(), "Chosen");
}

TEST_F(PlayerProfileTest, LoginAndServiceAchievements) {
  profile.onLoginSuccess("p-17");
  EXPECT_EQ(profile.getOnlineParticipantId(), "p-17");
  EXPECT_TRUE(profile.getShowSocialGamingButtons());
  EXPECT_EQ(world.achievementRequests, 1);
  profile.onLogout();
  EXPECT_EQ(profile.getOnlineParticipantId(), "");

  namespace fc = qzutil::FrameworkConstants;
  dunefront::AchievementManager table;
  // An unlocked state from the service fills a counting entry to its target, here 1500. A false
  // state and an unknown id change nothing, so two entries end up unlocked.
  profile.onAchievementsReceived({{fc::ACHIEVEMENT_MOVE, true},
                                  {fc::ACHIEVEMENT_KINGSLAYER, true},
                                  {fc::ACHIEVEMENT_TACTICIAN, false},
                                  {"unknown", true}},
                                 table);
  auto* move = table.getAchievementByID<dunefront::IncrementalAchievementData>(fc::ACHIEVEMENT_MOVE);
  EXPECT_EQ(move->getCurrentValue(), 1500);
  EXPECT_TRUE(move->isUnlocked());
  EXPECT_EQ(table.achievementsUnlocked(), 2);
}

}  // namespace

namespace {

// The profile as the social-gaming service's listener: the service's messages reach it one
// frame later through the manager.
class ProfileSocialGamingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzinternal::NativeMessageHandler::startup();
    manager()->init();
  }
  void TearDown() override {
    // The profile goes first: its purge takes it off the manager's delegate list, so the manager
    // should still be there.
    PlayerProfile::purgeInstance();
    qzutil::SocialGamingManager::purgeInstance();
  }
  static qzutil::SocialGamingManager* manager() { return qzutil::SocialGamingManager::sharedInstance(); }
  // The callback is merely queued, and the update call delivers it. Without that call the checks
  // after fire() would run before the profile had heard anything.
  static void fire(int message, const std::vector<std::string>& arguments) {
    qzinternal::NativeMessageHandler::fireNativeCallback(manager()->getReceiverId(), message, "", arguments, 0,
                                                         nullptr);
    qzutil::Framework::processFrameworkUpdates();
  }
};

TEST_F(ProfileSocialGamingTest, ALoginAsksForTheStatesAndTheAnswerUnlocksTheLocalAchievements) {
  using Callbacks = qzinternal::SocialGamingCallbacks;
  namespace fc = qzutil::FrameworkConstants;
  profiletest::FakeWorld world;
  PlayerProfile profile{world.environment()};
  // A local profile does not register itself here as the shared one does, so the test adds it and
  // must remove it before the object goes out of scope; otherwise the manager would keep a
  // dangling pointer.
  manager()->addDelegate(&profile, "");
  fire(Callbacks::kCreatePlayer, {"p-17", "Anna", ""});
  fire(Callbacks::kLogin, {"p-17"});
  EXPECT_EQ(world.achievementRequests, 1);
  EXPECT_EQ(profile.getOnlineParticipantId(), "p-17");

  // Each achievement takes four strings. The two groups differ in the id and in the fourth string,
  // which carries the unlocked state: "1" unlocks and "0" leaves the entry locked. The result
  // lands in the shared achievement table, not in one passed in.
  fire(Callbacks::kAchievementsReceived,
       {fc::ACHIEVEMENT_KINGSLAYER, "0", "1", "1", fc::ACHIEVEMENT_TACTICIAN, "0", "1", "0"});
  dunefront::AchievementManager* table = dunefront::AchievementManager::sharedInstance();
  EXPECT_TRUE(table->getAchievementByID<dunefront::BaseAchievementData>(fc::ACHIEVEMENT_KINGSLAYER)->isUnlocked());
  EXPECT_FALSE(table->getAchievementByID<dunefront::BaseAchievementData>(fc::ACHIEVEMENT_TACTICIAN)->isUnlocked());
  manager()->removeDelegate(&profile, "");
}

TEST_F(ProfileSocialGamingTest, TheSharedProfileListensUntilItIsPurged) {
  // Asking for the shared profile is enough to register it as a delegate, and the purge below
  // takes it off the list again.
  PlayerProfile* shared = PlayerProfile::sharedInstance();
  EXPECT_EQ(manager()->getDelegates(""), std::vector<qzutil::SocialGamingDelegate*>{shared});
  fire(qzinternal::SocialGamingCallbacks::kCreatePlayer, {"p-3", "Bert", ""});
  fire(qzinternal::SocialGamingCallbacks::kLogin, {"p-3"});
  EXPECT_EQ(shared->getOnlineParticipantId(), "p-3");
  PlayerProfile::purgeInstance();
  EXPECT_TRUE(manager()->getDelegates("").empty());
}

}  // namespace
