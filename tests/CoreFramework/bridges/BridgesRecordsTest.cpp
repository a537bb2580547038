#include <cmath>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageManager.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"

namespace dftest {
namespace {

using namespace qzbridge;
using Texts = std::vector<std::string>;

using BridgesRecordsTest = BridgeTest;

TEST(BridgesAchievementTest, PercentagesRaiseProgressOnlyAndClearForgetsIt) {
  const struct {
    int total;
    int current;
    float percentage;
    int expected;
  } rows[] = {
      {7, 2, 50.0f, 3},     // 3.5 steps, truncated
      {7, 2, 10.0f, 2},     // 0.7 steps would lower it
      {10, 0, 100.0f, 10},  //
      {3, 1, 99.9f, 2},     // 2.997 steps
      {4, 0, -50.0f, 0},    // a negative percentage never lowers it
  };
  for (const auto& row : rows) {
    SocialGamingAchievement achievement =
        SocialGamingAchievement::createWithAchievementId("local", "remote", 2, row.total);
    achievement.setCurrentProgress(row.current);
    achievement.setPercentage(row.percentage);
    EXPECT_EQ(achievement.currentProgress(), row.expected) << row.total << " " << row.percentage;
  }
  SocialGamingAchievement achievement = SocialGamingAchievement::createWithAchievementId("a", "r", 1, 4);
  EXPECT_EQ(achievement.currentProgress(), 0);
  EXPECT_FALSE(achievement.isUnlocked());
  achievement.setCurrentProgress(3);
  achievement.setIsUnlocked(true);
  EXPECT_FLOAT_EQ(achievement.getPercentageProgress(), 75.0f);
  achievement.clear();
  EXPECT_EQ(achievement.currentProgress(), -1);
  EXPECT_FALSE(achievement.isUnlocked());
  EXPECT_FLOAT_EQ(achievement.getPercentageProgress(), -100.0f / 4.0f);
  // A percentage the step counter cannot hold changes nothing.
  achievement.setPercentage(std::nanf(""));
  achievement.setPercentage(1e30f);
  EXPECT_EQ(achievement.currentProgress(), -1);
}

TEST_F(BridgesRecordsTest, ScoreAndAchievementListsAreFlattenedInOrder) {
  SocialGamingManager::fireOnScoresReceived("M", "xp", {});
  SocialGamingManager::fireOnScoresReceived("M", "xp",
                                            {SocialGamingScore::createWithPlayerIdentifier("p1", "Anna", 12),
                                             SocialGamingScore::createWithPlayerIdentifier("p2", "Ben", -3)});
  std::vector<SocialGamingAchievement> three;
  for (int i = 0; i < 3; ++i) {
    three.push_back(SocialGamingAchievement::createWithAchievementId("a" + std::to_string(i), "r", 1, 5));
    three.back().setCurrentProgress(i);
  }
  three[1].setIsUnlocked(true);
  SocialGamingManager::fireOnAchievementsReceived("M", three);
  step();
  ASSERT_EQ(deliveries().size(), 3u);
  EXPECT_EQ(deliveries()[0].message, SocialGamingManager::kScoresReceived);
  EXPECT_EQ(deliveries()[0].texts, Texts{"xp"});
  EXPECT_EQ(deliveries()[1].texts, (Texts{"xp", "p1", "12", "p2", "-3"}));
  EXPECT_EQ(deliveries()[2].message, SocialGamingManager::kAchievementsReceived);
  EXPECT_EQ(deliveries()[2].texts, (Texts{"a0", "0", "5", "0", "a1", "1", "5", "1", "a2", "2", "5", "0"}));
}

TEST_F(BridgesRecordsTest, AnImageCarriesItsSizeAsTextsAndItsPixelsAsBytes) {
  const Data pixels(2 * 1 * 4, 'x');
  SocialGamingManager::fireOnImageLoaded("M", "p1", 0, 2, 1, &pixels);
  SocialGamingManager::fireOnImageLoaded("M", "p1", 0, -1, -1, nullptr);
  step();
  ASSERT_EQ(deliveries().size(), 2u);
  EXPECT_EQ(deliveries()[0].texts, (Texts{"p1", "0", "2", "1"}));
  EXPECT_EQ(deliveries()[0].bytes.size(), 8u);
  EXPECT_EQ(deliveries()[1].texts, (Texts{"p1", "0", "-1", "-1"}));
  EXPECT_FALSE(deliveries()[1].hasBuffer);
}

TEST_F(BridgesRecordsTest, RequestListsSendEveryRecordBeforeTheEvent) {
  SocialGamingRequest first = SocialGamingRequest::createWithData("M", "r1", "p9", 2, Data{'a'});
  first.addRecipient("p2", 1, false);
  first.addRecipient("p2", 3, true);  // the same recipient again: its fields change
  SocialGamingRequest second = SocialGamingRequest::createWithData("M", "r2", "p9", 1, std::nullopt);
  SocialGamingManager::fireOnReceivedRequests("M", {first, second});
  SocialGamingManager::fireOnRequestsSelected("M", {second}, false);
  step();
  std::vector<int> messages;
  for (const Delivery& d : deliveries()) messages.push_back(d.message);
  EXPECT_EQ(messages, (std::vector<int>{15, 16, 15, 23, 15, 27}));
  EXPECT_EQ(deliveries()[0].texts, (Texts{"r1", "p9", "2"}));
  EXPECT_EQ(deliveries()[0].bytes, std::vector<char>{'a'});
  EXPECT_EQ(deliveries()[1].texts, (Texts{"r1", "p2", "3", "1"}));
  EXPECT_FALSE(deliveries()[2].hasBuffer);
  // The leading "1" keeps the first request id from being read as the manager's flag.
  EXPECT_EQ(deliveries()[3].texts, (Texts{"1", "r1", "r2"}));
  EXPECT_EQ(deliveries()[5].texts, (Texts{"0", "r2"}));
}

TEST_F(BridgesRecordsTest, AQuestRecordKeepsItsElevenValuesInOrder) {
  const Data data{'q'};
  SocialGamingManager::fireOnQuestReceived("M", "q1", "Name", "Text", "Reward", 5, 6, "icon", "banner", 9, 10, 2,
                                           &data);
  step();
  ASSERT_EQ(deliveries().size(), 1u);
  EXPECT_EQ(deliveries()[0].message, 32);
  EXPECT_EQ(deliveries()[0].texts, (Texts{"q1", "Name", "Text", "Reward", "5", "6", "icon", "banner", "9", "10", "2"}));
  EXPECT_EQ(deliveries()[0].bytes, std::vector<char>{'q'});
}

TEST_F(BridgesRecordsTest, AMatchRecordListsItsParticipantsAfterFourFields) {
  const Data state{'s', 't'};
  MultiplayerManager::createTurnbasedMatch("M", "x1", {"p1", "p2", "p3"}, 1, 2, &state, true);
  MultiplayerManager::createTurnbasedMatch("M", "x2", {}, 0, 0, nullptr, false);
  MultiplayerManager::createAvatar("M", "pl", &state);
  step();
  ASSERT_EQ(deliveries().size(), 3u);
  EXPECT_EQ(deliveries()[0].message, 24);
  EXPECT_EQ(deliveries()[0].texts, (Texts{"x1", "1", "2", "1", "p1", "p2", "p3"}));
  EXPECT_EQ(deliveries()[0].bytes, (std::vector<char>{'s', 't'}));
  EXPECT_EQ(deliveries()[1].texts, (Texts{"x2", "0", "0", "0"}));
  EXPECT_FALSE(deliveries()[1].hasBuffer);
  EXPECT_EQ(deliveries()[2].message, 26);
  EXPECT_EQ(deliveries()[2].texts, Texts{"pl"});
}

TEST_F(BridgesRecordsTest, SnapshotRecordsCarryPlainDecimalNumbersAndConflictIdsFirst) {
  const Data bytes{'1', '2', '3'};
  const int64_t big = 9007199254740993LL;
  CloudStorageManager::fireCreateNativeSnapshot("M", "s1", "day 3", big, -1234567890123LL, &bytes);
  CloudStorageManager::fireCreateNativeConflictDataLocal("M", "c1", "s1", "mine", 1, 2, &bytes);
  CloudStorageManager::fireCreateNativeConflictDataRemote("M", "c1", "s1", "theirs", 3, 4, nullptr);
  CloudStorageManager::fireOnOpenSnapshotConflict("M", "s1", "c1");
  step();
  ASSERT_EQ(deliveries().size(), 4u);
  EXPECT_EQ(deliveries()[0].message, 15);
  EXPECT_EQ(deliveries()[0].texts, (Texts{"s1", "day 3", "9007199254740993", "-1234567890123"}));
  EXPECT_EQ(deliveries()[0].bytes.size(), 3u);
  EXPECT_EQ(deliveries()[1].message, 17);
  EXPECT_EQ(deliveries()[1].texts, (Texts{"c1", "s1", "mine", "1", "2"}));
  EXPECT_EQ(deliveries()[2].message, 18);
  EXPECT_EQ(deliveries()[2].texts, (Texts{"c1", "s1", "theirs", "3", "4"}));
  EXPECT_FALSE(deliveries()[2].hasBuffer);
  EXPECT_EQ(deliveries()[3].texts, (Texts{"s1", "c1"}));
}

}  // namespace
}  // namespace dftest
