// The battlefields for two: each map of the multiplayer campaign plays as a pass-and-play match by
// the rules alone, with no mission host, and its turns replay as they were played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchRun.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "scripts/ScriptManager.h"

namespace {

constexpr int kMaps[] = {342926, 1635607645, 1845988629, 1639230270};
constexpr int kTurns = 4;

class CampaignMultiplayerMapsTest : public testing::TestWithParam<int> {};

TEST_P(CampaignMultiplayerMapsTest, PlaysPassAndPlayWithoutAScriptHost) {
  e2e::MatchOptions options;
  options.levelId = GetParam();
  options.gameMode = dunefront::GAME_MODE_PASS_AND_PLAY;
  // The script switch is on: a map without a script must still start no host.
  options.mission = true;
  options.startGold = 1500;
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(GetParam());
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(dunefront::CampaignData::getCampaignDataById(level->getCampaignId())->isMultiplayer);
  EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
  for (int i = 0; i < kTurns && !run.gameOver(); ++i) ASSERT_TRUE(run.playTurn()) << "turn " << i;
  EXPECT_FALSE(run.stalled());
  EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
  for (const e2e::TurnLine& line : run.lines()) {
    SCOPED_TRACE(line.text());
    if (line.replayed) {
      EXPECT_EQ(line.replayedHash, line.liveHash);
    }
  }
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Battlefields, CampaignMultiplayerMapsTest, testing::ValuesIn(kMaps),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
