// The campaign achievements a finished shipped mission earns, asked of the game's rule with the
// real match: the last level of a campaign of the table unlocks that campaign's entry, the bunker
// level holding objective 7 the knock-knock, a lesson nothing; the last campaign, which has no
// entry in the table, reaches the game service alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MissionPlay.h"
#include "RecordingSocialGaming.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/achievements/Achievements.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "qzutil/FrameworkConstants.h"
#include "scripts/ScriptManager.h"

namespace {

namespace fc = qzutil::FrameworkConstants;

struct Finish {
  const char* name;
  int level;
  // Destroyed to end the match: the enemy headquarters last for a victory, the own for a defeat.
  std::vector<int> destroyed;
  bool won;
  // The constants are filled at start-up after this table, so it holds their addresses.
  std::vector<const std::string*> unlocked;
};

std::set<std::string> unlockedEntries() {
  std::set<std::string> out;
  for (const dunefront::BaseAchievementData* entry :
       dunefront::AchievementManager::sharedInstance()->getAchievementData()) {
    if (entry->isUnlocked()) out.insert(entry->getId());
  }
  return out;
}

class CampaignAchievementTest : public MissionPlay, public testing::WithParamInterface<Finish> {};

TEST_P(CampaignAchievementTest, FinishingTheLevelUnlocksItsCampaignEntriesOnly) {
  const Finish& finish = GetParam();
  ASSERT_TRUE(startMission(finish.level));
  playOpening();
  for (int id : finish.destroyed) {
    Unit* unit = Unit::getUnitByID(id);
    ASSERT_NE(unit, nullptr) << "unit " << id;
    UnitFactory::sharedInstance()->destroyUnit(unit);
    step(10);
  }
  step(30);
  ASSERT_TRUE(run_->gameOver());
  // Only what the finish itself unlocks: the table as a fresh profile holds it.
  dunefront::AchievementManager::purgeInstance();
  dunefront::Achievements::onFinishMap(run_->match(), finish.won);
  std::set<std::string> expected;
  for (const std::string* id : finish.unlocked) expected.insert(*id);
  EXPECT_EQ(unlockedEntries(), expected);
}

// The last Scorpion campaign's end: the game service hears of it when the war is won and not when
// it is lost, and the local table, which has no entry for it, stays as it was.
class LastCampaignReportTest : public MissionPlay, public testing::WithParamInterface<bool> {};

TEST_P(LastCampaignReportTest, OnlyTheGameServiceHearsOfTheWarWon) {
  const bool won = GetParam();
  constexpr int kLastStand = 99103;
  ASSERT_TRUE(startMission(kLastStand));
  playOpening();
  // The airfield and then the headquarters for the victory, the Legion's headquarters for the defeat.
  for (int id : won ? std::vector<int>{3, 2} : std::vector<int>{1}) {
    Unit* unit = Unit::getUnitByID(id);
    ASSERT_NE(unit, nullptr) << "unit " << id;
    UnitFactory::sharedInstance()->destroyUnit(unit);
    step(10);
  }
  step(30);
  ASSERT_TRUE(run_->gameOver());
  dunefront::AchievementManager::purgeInstance();
  const RecordingSocialGaming service;
  dunefront::Achievements::onFinishMap(run_->match(), won);
  const std::vector<std::string>& calls = RecordingSocialGaming::calls();
  const std::string report = "unlock " + fc::ACHIEVEMENT_CAMPAIGN_X5;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), report), won ? 1 : 0);
  EXPECT_TRUE(won || calls.empty()) << calls.size() << " requests after a defeat, the first: " << calls.front();
  EXPECT_EQ(dunefront::AchievementManager::sharedInstance()->getAchievementByID<dunefront::BaseAchievementData>(
                fc::ACHIEVEMENT_CAMPAIGN_X5),
            nullptr);
  EXPECT_TRUE(unlockedEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(LastStand, LastCampaignReportTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

const Finish kFinishes[] = {
    {"ScorpionCampaignWon", 92003, {6}, true, {&fc::ACHIEVEMENT_CAMPAIGN_X1}},
    {"ScorpionCampaignLost", 92003, {1}, false, {}},
    {"BunkerLineWon", 263028047, {6, 7}, true, {&fc::ACHIEVEMENT_KNOCKKNOCK}},
    {"RaidWonIsNoCampaignEnd", 92001, {6}, true, {}},
    {"TrainingCampaignWon", 90004, {2}, true, {&fc::ACHIEVEMENT_CAMPAIGN_L1}},
    {"BootCampWon", 91002, {7}, true, {}},
    {"SaltRoadWonIsNoCampaignEnd", 94001, {17}, true, {}},
    {"SandAndSaltWon", 94003, {25}, true, {&fc::ACHIEVEMENT_CAMPAIGN_L2}},
    {"SandAndSaltLost", 94003, {1}, false, {}},
    {"RiverWarWon", 95003, {22}, true, {&fc::ACHIEVEMENT_CAMPAIGN_L3}},
    {"RiverWarLost", 95003, {1}, false, {}},
    {"LastFrontWon", 96003, {40}, true, {&fc::ACHIEVEMENT_CAMPAIGN_L4}},
    {"LastFrontLost", 96003, {1}, false, {}},
    {"SandSeaWon", 97003, {3, 2}, true, {&fc::ACHIEVEMENT_CAMPAIGN_X2}},
    {"SandSeaLost", 97003, {1}, false, {}},
    {"EscarpmentWonIsNoCampaignEnd", 97001, {2}, true, {}},
    {"HillWarWon", 98003, {2}, true, {&fc::ACHIEVEMENT_CAMPAIGN_X3}},
    {"HillWarLost", 98003, {1}, false, {}},
    {"CoastRoadWon", 99003, {3, 2}, true, {&fc::ACHIEVEMENT_CAMPAIGN_X4}},
    {"CoastRoadLost", 99003, {1}, false, {}},
    // The last campaign has no entry of its own in the table: its report goes to the game service
    // only.
    {"LastOffensiveWon", 99103, {3, 2}, true, {}},
};

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignAchievementTest, testing::ValuesIn(kFinishes),
                         [](const testing::TestParamInfo<Finish>& info) { return std::string(info.param.name); });

}  // namespace
