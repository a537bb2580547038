// Each shipped mission with a person on side 0: its opening, its objectives' texts, and its
// victory and defeat reached through real units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "MatchRun.h"
#include "MissionPlay.h"
#include "MatchStateHash.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "lua/LuaEngine.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"

namespace {

struct Move {
  int unit;
  int x;
  int y;
};

// One row of the table drives every test of the suite; an empty moves list means that felling the
// enemy headquarters is enough.
struct Mission {
  int level;
  // What a victory needs besides the enemy headquarters: units moved onto objective tiles.
  std::vector<Move> moves;
  // The experience of the objectives a quick victory completes.
  int victoryXp;
};

// The sums keep each objective's share visible. For 90003, units 18 and 19 go to their tiles and
// the victory has to earn 150 + 250 + 60 = 460.
const Mission kMissions[] = {
    {90001, {{5, 9, 5}}, 100 + 200 + 50},
    {90002, {}, 300},
    {90003, {{18, 7, 6}, {19, 7, 5}}, 150 + 250 + 60},
    {90004, {}, 100 + 250},
};

constexpr int kHeadquarters = 1;

// Unit ids belong to the level: the enemy headquarters is unit 8 in 90001 and unit 2 in the other
// three.
int enemyHeadquarters(int level) { return level == 90001 ? 8 : 2; }

class MissionOutcomeTest : public MissionPlay, public testing::WithParamInterface<Mission> {
 protected:
  void SetUp() override { ASSERT_TRUE(startMission(GetParam().level)); }

  // Raises the action points and gives the order in one script, so no frame passes in between. The
  // frames stepped afterwards let the unit drive to its tile.
  void moveUnit(const Move& move) {
    // A drive longer than one turn's reach, made in one go.
    const std::string id = std::to_string(move.unit);
    cocos2d::LuaEngine::getInstance()->executeString("Unit:getUnitById(" + id + "):setActionPoints(60) " +
                                                     "ScriptManager:moveUnitEx(" + id + ", " + std::to_string(move.x) +
                                                     ", " + std::to_string(move.y) + ", false)");
    step(120);
  }

  // The assertion only leaves this helper, not the calling test, so a missing unit is recorded as
  // a failure and the test runs on.
  void destroy(int unitId) {
    Unit* unit = Unit::getUnitByID(unitId);
    ASSERT_NE(unit, nullptr) << "unit " << unitId;
    UnitFactory::sharedInstance()->destroyUnit(unit);
    step(10);
  }

  // Listed in the order of the mission container, which lets two runs of the same level be
  // compared entry by entry.
  static std::vector<int> statuses() {
    std::vector<int> out;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions()) out.push_back(entry.second->getStatus());
    return out;
  }

  static int earnedXp() {
    int xp = 0;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
      if (entry.second->getStatus() == 3) xp += entry.second->getPartialXp();
    }
    return xp;
  }
};

TEST_P(MissionOutcomeTest, ObjectivesShowTheirTextsAndTheOpeningLeavesTheInterfaceFree) {
  playOpening();
  EXPECT_EQ(ScriptManager::sharedInstance()->getValue("ml.briefed"), 1) << "the briefing never opened";
  const auto missions = MissionManager::sharedInstance()->getMissions();
  // Guards the loop below, which would pass without checking anything if no objectives were
  // registered.
  ASSERT_GE(missions.size(), 3u);
  for (const auto& entry : missions) {
    const std::string text = entry.second->getMissionString(false);
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("T_M"), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos);
    // Status 1 is an open objective: the opening may neither complete nor fail one.
    EXPECT_EQ(entry.second->getStatus(), 1);
  }
  // The guide of the first mission holds its own restrictions; the others leave all free.
  if (GetParam().level != 90001) {
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  }
  const std::vector<std::string> errors = run_->errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

TEST_P(MissionOutcomeTest, AnOpeningSkippedLeavesWhatOnePlayedThroughLeaves) {
  playOpening();
  // Everything to compare is copied out here, because startMission destroys this run before it
  // builds the second.
  const uint64_t played = e2e::matchStateHash(e2e::captureMatchState(run_->match()->getMap()));
  const std::vector<int> playedStatuses = statuses();
  const int playedBlocks = dunefront::Utility::getUIBlockCount();

  ASSERT_TRUE(startMission(GetParam().level));
  // The skip comes before any frame is stepped by the test; playOpening then runs on until the
  // briefing is marked as shown, so both runs are compared at the same point.
  ScriptManager::sharedInstance()->skipCutscene();
  playOpening();
  EXPECT_EQ(e2e::matchStateHash(e2e::captureMatchState(run_->match()->getMap())), played);
  EXPECT_EQ(statuses(), playedStatuses);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), playedBlocks);
  EXPECT_EQ(ScriptManager::sharedInstance()->getValue("ml.briefed"), 1);
}

TEST_P(MissionOutcomeTest, DestroyingTheEnemyHeadquartersWinsOnceTheOtherPrimariesAreDone) {
  playOpening();
  for (const Move& move : GetParam().moves) moveUnit(move);
  // Taken after the moves, so it shows that the objective tiles alone don't win. For a level
  // without moves it only says that the opening doesn't end the match.
  EXPECT_FALSE(run_->gameOver()) << "won before the headquarters fell";
  destroy(enemyHeadquarters(GetParam().level));
  step(30);
  EXPECT_TRUE(run_->gameOver());
  // An exact match: an objective completed beyond the expected ones fails this just as a missing
  // one does.
  EXPECT_EQ(earnedXp(), GetParam().victoryXp);
  const std::vector<std::string> errors = run_->errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    const ScriptMission* mission = entry.second;
    if (mission->getIsPrimary()) {
      EXPECT_EQ(mission->getStatus(), 3) << "objective " << entry.first;
    }
  }
}

TEST_P(MissionOutcomeTest, LosingTheHeadquartersFailsEveryOpenObjective) {
  playOpening();
  destroy(kHeadquarters);
  step(30);
  EXPECT_TRUE(run_->gameOver());
  // Covers primary and secondary objectives alike. As experience is summed only over status 3, the
  // total has to be 0.
  for (int status : statuses()) EXPECT_EQ(status, 2);
  EXPECT_EQ(earnedXp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MissionOutcomeTest, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<Mission>& info) { return std::to_string(info.param.level); });

}  // namespace
