// The missions of the boot camp, the Scorpion campaigns and the later Lion campaigns played
// headless through the real game scene: side 0 by the run, side 1 by its mission's orders, each popup answered with OK as it
// opens. Each ends in the person's victory by its own rule (every primary objective completed),
// and every turn replays as it was played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"

namespace {

constexpr int kMissions[] = {91001, 91002, 92001, 263028047, 92003, 94001, 94002, 94003, 95001, 95002, 95003, 96001,
                             96002, 96003, 97001, 97002, 97003, 98001, 98002, 98003, 99001, 99002, 99003, 99101,
                             99102, 99103};

class CampaignMissionMatchTest : public testing::TestWithParam<int> {};

TEST_P(CampaignMissionMatchTest, ThePersonsSideWinsWithoutAStallAndEveryTurnReplays) {
  e2e::MatchOptions options;
  options.levelId = GetParam();
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.mission = true;
  options.scriptOrderSides = {1};
  options.turnLimit = 60;
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  ASSERT_NE(ScriptManager::sharedInstance(), nullptr);
  run.playToEnd();

  EXPECT_FALSE(run.stalled()) << "after " << run.lines().size() << " turns";
  ASSERT_TRUE(run.gameOver()) << "the mission named no end in " << run.lines().size() << " turns";
  int replayed = 0;
  for (const e2e::TurnLine& line : run.lines()) {
    SCOPED_TRACE(line.text());
    if (&line != &run.lines().front()) {
      EXPECT_EQ(line.blockCountAtStart, 0);
    }
    EXPECT_EQ(line.blockCountAtEnd, 0);
    if (line.replayed) {
      ++replayed;
      EXPECT_EQ(line.replayedHash, line.liveHash) << (line.replayDifferences.empty() ? "" : line.replayDifferences.front());
    }
  }
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    const ScriptMission* mission = entry.second;
    if (mission->getIsPrimary()) {
      EXPECT_EQ(mission->getStatus(), ScriptMission::kCompleted) << "objective " << entry.first;
    } else {
      EXPECT_TRUE(mission->getStatus() == ScriptMission::kFailed || mission->getStatus() == ScriptMission::kCompleted)
          << "objective " << entry.first;
    }
  }
  EXPECT_GT(replayed, 0);
  // The cross-build comparison of the test script reads these next to the training missions'.
  if (const char* out = std::getenv("DF_MISSION_TRACE_OUT")) {
    std::ofstream file(std::string(out) + "." + std::to_string(GetParam()));
    for (const e2e::TurnLine& line : run.lines()) file << line.text() << '\n';
  }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignMissionMatchTest, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
