// The Scorpion missions saved after the briefing's scripted moment and resumed: the mission plays
// on from the file alone to its own end without an error, and a second resume from the same file
// plays every turn as the first did.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "WritableDir.h"
#include "platform/AtomicFile.h"
#include "scenes/GameScene.h"

namespace {

constexpr int kMissions[] = {92001, 263028047, 92003, 97001, 97002, 97003, 98001, 98002,
                             98003, 99001,     99002, 99003, 99101, 99102, 99103};
// The opening, the briefing and its moment are behind the save.
constexpr size_t kSaveIndex = 2;

e2e::MatchOptions missionMatch(int level, bool resume) {
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.mission = true;
  options.scriptOrderSides = {1};
  options.turnLimit = 60;
  options.resume = resume;
  return options;
}

class ScorpionMissionResumeTest : public testing::TestWithParam<int> {};

// The per-turn states of a match resumed from the save, to its end.
std::map<int, uint64_t> resumedTurns(int level, const std::string& save, bool& over) {
  std::map<int, uint64_t> turns;
  over = false;
  EXPECT_TRUE(cocos2d::AtomicFile::write(GameScene::getSavegamePath(level, 0), save));
  e2e::MatchRun run(missionMatch(level, true));
  EXPECT_TRUE(run.start());
  run.playToEnd();
  EXPECT_FALSE(run.stalled());
  over = run.gameOver();
  for (const e2e::TurnLine& line : run.lines()) turns[line.turnCount] = line.liveHash;
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  return turns;
}

TEST_P(ScorpionMissionResumeTest, ResumedAfterTheFirstMomentItPlaysOnToItsEndTheSameEachTime) {
  dftest::WritableDir dir;
  std::vector<std::string> saves;
  GameScene::setSaveObserver(
      [&saves](GameScene*, const std::string& path) { saves.push_back(dftest::readFile(path)); });
  {
    e2e::MatchRun run(missionMatch(GetParam(), false));
    ASSERT_TRUE(run.start());
    run.playToEnd();
    ASSERT_TRUE(run.gameOver());
  }
  GameScene::setSaveObserver(nullptr);
  ASSERT_GT(saves.size(), kSaveIndex);
  bool firstOver = false;
  bool secondOver = false;
  const std::map<int, uint64_t> first = resumedTurns(GetParam(), saves[kSaveIndex], firstOver);
  const std::map<int, uint64_t> second = resumedTurns(GetParam(), saves[kSaveIndex], secondOver);
  EXPECT_TRUE(firstOver);
  EXPECT_TRUE(secondOver);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(ScorpionCampaigns, ScorpionMissionResumeTest, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
