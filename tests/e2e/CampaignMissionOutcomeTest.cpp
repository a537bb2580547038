// The boot camp lessons, the Scorpion campaigns and the later Lion campaigns with a person on side 0: the objectives'
// texts, the victory each mission names and the defeat of a lost headquarters, reached through
// real units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionPlay.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "lua/LuaEngine.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"

namespace {

struct Mission {
  int level;
  int headquarters;
  // What a victory needs destroyed, the enemy headquarters last.
  std::vector<int> targets;
  // The experience of the objectives a quick victory completes; -1 for a lesson, which pays
  // nothing once the profile has finished it (and an earlier match of this run may have).
  int victoryXp;
};

const Mission kMissions[] = {
    {91001, 1, {4}, -1},
    {91002, 1, {7}, -1},
    {92001, 1, {6}, 200},
    // The bunker first: its garrison holds the only objective besides the camp.
    {263028047, 1, {6, 7}, 150 + 200 + 50},
    {92003, 1, {6}, 250},
    // The Lion missions hold out for rounds; their headquarters fallen ends them early, with the
    // kept objectives and the primaries done so far. A hold not yet counted down pays nothing.
    {94001, 1, {17}, 200 + 80},
    {94002, 1, {24}, 250 + 60},
    {94003, 1, {25}, 300 + 100},
    {95001, 1, {3}, 250},
    {95002, 1, {25}, 250 + 80},
    {95003, 1, {22}, 300},
    {96001, 1, {3}, 400},
    {96002, 1, {25}, 350 + 50},
    {96003, 1, {40}, 500},
    // The later Scorpion campaigns: the kept objectives count with the victory; a hold cut short
    // by the fallen headquarters pays nothing for the rounds not held.
    {97001, 1, {2}, 300 + 80},
    {97002, 1, {2}, 100 + 250},
    {97003, 1, {3, 2}, 200 + 250},
    {98001, 1, {2}, 120 + 300},
    {98002, 1, {3, 2}, 200 + 300 + 100},
    {98003, 1, {2}, 400},
    {99001, 1, {2}, 300 + 80},
    {99002, 1, {2}, 300},
    {99003, 1, {3, 2}, 250 + 400},
    {99101, 1, {2}, 120 + 300},
    {99102, 1, {2}, 350},
    {99103, 1, {3, 2}, 300 + 500},
};

class CampaignMissionOutcomeTest : public MissionPlay, public testing::WithParamInterface<Mission> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startMission(GetParam().level));
    playOpening();
    ASSERT_EQ(ScriptManager::sharedInstance()->getValue("ml.briefed"), 1) << "the briefing never opened";
  }

  void destroy(int unitId) {
    Unit* unit = Unit::getUnitByID(unitId);
    ASSERT_NE(unit, nullptr) << "unit " << unitId;
    UnitFactory::sharedInstance()->destroyUnit(unit);
    step(10);
  }

  static ScriptMission* objective(int id) {
    const auto& missions = MissionManager::sharedInstance()->getMissions();
    auto found = missions.find(id);
    return found == missions.end() ? nullptr : found->second;
  }

  static std::vector<int> statuses() {
    std::vector<int> out;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions()) out.push_back(entry.second->getStatus());
    return out;
  }

  static int earnedXp() {
    int xp = 0;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
      if (entry.second->getStatus() == ScriptMission::kCompleted) xp += entry.second->getPartialXp();
    }
    return xp;
  }

  void expectNoErrors() {
    const std::vector<std::string> errors = run_->errorLines();
    EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  }
};

TEST_P(CampaignMissionOutcomeTest, EveryObjectiveShowsItsTextAndStartsOpen) {
  const auto missions = MissionManager::sharedInstance()->getMissions();
  ASSERT_FALSE(missions.empty());
  for (const auto& entry : missions) {
    const std::string text = entry.second->getMissionString(false);
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("T_M"), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(entry.second->getStatus(), 1);
  }
  expectNoErrors();
}

TEST_P(CampaignMissionOutcomeTest, DestroyingWhatTheMissionNamesWinsItAndNothingBefore) {
  const std::vector<int>& targets = GetParam().targets;
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_FALSE(run_->gameOver()) << "won before unit " << targets[i] << " fell";
    destroy(targets[i]);
  }
  step(30);
  EXPECT_TRUE(run_->gameOver());
  if (GetParam().victoryXp >= 0) {
    EXPECT_EQ(earnedXp(), GetParam().victoryXp);
  }
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    if (entry.second->getIsPrimary()) {
      EXPECT_EQ(entry.second->getStatus(), ScriptMission::kCompleted) << "objective " << entry.first;
    }
  }
  expectNoErrors();
}

TEST_P(CampaignMissionOutcomeTest, LosingTheHeadquartersFailsEveryOpenObjective) {
  destroy(GetParam().headquarters);
  step(30);
  EXPECT_TRUE(run_->gameOver());
  for (int status : statuses()) EXPECT_EQ(status, ScriptMission::kFailed);
  EXPECT_EQ(earnedXp(), 0);
  expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignMissionOutcomeTest, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<Mission>& info) { return std::to_string(info.param.level); });

// The raid's column objective counts the trucks still on the road down to none, and the count
// alone does not end the raid.
class CampaignRaidTest : public MissionPlay {};

TEST_F(CampaignRaidTest, CountsTheSupplyColumnDownToNone) {
  ASSERT_TRUE(startMission(92001));
  playOpening();
  const auto progress = [] { return MissionManager::sharedInstance()->getMissions().at(2)->getProgress(); };
  EXPECT_EQ(progress(), 3);
  const int trucks[] = {7, 8, 9};
  for (int i = 0; i < 3; ++i) {
    Unit* truck = Unit::getUnitByID(trucks[i]);
    ASSERT_NE(truck, nullptr);
    UnitFactory::sharedInstance()->destroyUnit(truck);
    step(10);
    EXPECT_EQ(progress(), 2 - i);
  }
  EXPECT_EQ(MissionManager::sharedInstance()->getMissions().at(2)->getStatus(), ScriptMission::kCompleted);
  EXPECT_FALSE(run_->gameOver());
}

// The escarpment's assault box shows the rounds left as a bare number, one fewer each round the
// person starts: the round comes in as the host's turn-start trigger hands it to the mission.
class CampaignDeadlineTest : public MissionPlay {};

TEST_F(CampaignDeadlineTest, TheAssaultCountsTheRoundsLeft) {
  ASSERT_TRUE(startMission(97001));
  playOpening();
  ScriptMission* assault = MissionManager::sharedInstance()->getMissions().at(1);
  EXPECT_TRUE(assault->IsInfinitCount());
  EXPECT_EQ(assault->getMaxProgress(), -1);
  EXPECT_EQ(assault->getProgress(), 25);
  const struct {
    int side, round, left;
  } kStarts[] = {{1, 1, 25}, {0, 2, 24}, {0, 25, 1}};
  for (const auto& start : kStarts) {
    SCOPED_TRACE("side " + std::to_string(start.side) + " round " + std::to_string(start.round));
    cocos2d::LuaEngine::getInstance()->executeString("missionlib_onTurnStarted(" + std::to_string(start.side) + ", 0, " +
                                                     std::to_string(start.round) + ")");
    step(10);
    EXPECT_EQ(assault->getProgress(), start.left);
    EXPECT_EQ(assault->getStatus(), 1);
  }
  EXPECT_FALSE(run_->gameOver());
}

// Qasr el-Harir's fighter starts on its last round of fuel, its holed tank holding four, as the
// briefing tells the person.
class CampaignFighterTest : public MissionPlay {};

TEST_F(CampaignFighterTest, TheFighterComesBackOnItsLastRoundOfFuel) {
  ASSERT_TRUE(startMission(98003));
  playOpening();
  Unit* fighter = Unit::getUnitByID(64);
  ASSERT_NE(fighter, nullptr);
  ASSERT_NE(fighter->getAirplaneComp(), nullptr);
  ASSERT_NE(fighter->getPlayer(), nullptr);
  EXPECT_FALSE(fighter->getPlayer()->getIsAI()) << "the fighter is not the person's";
  EXPECT_EQ(fighter->getAirplaneComp()->getTurnsLeft(), 1);
  EXPECT_EQ(fighter->getAirplaneComp()->getMaxTurns(), 4);
  EXPECT_TRUE(run_->errorLines().empty());
}

}  // namespace
