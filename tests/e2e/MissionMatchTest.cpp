// The shipped missions played headless through the real game scene: side 0 by the run, side 1 by
// its mission's orders, each popup answered with OK as it opens.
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

constexpr int kLevels[] = {90001, 90002, 90003, 90004};

e2e::MatchOptions missionMatch(int level) {
  e2e::MatchOptions options;
  options.levelId = level;
  options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
  options.mission = true;
  options.scriptOrderSides = {1};
  options.turnLimit = 80;
  return options;
}

// The parameter is the level id, so each shipped mission is a test of its own.
class MissionMatchTest : public testing::TestWithParam<int> {};

TEST_P(MissionMatchTest, IsPlayedToTheEndItsMissionDecides) {
  e2e::MatchRun run(missionMatch(GetParam()));
  ASSERT_TRUE(run.start());
  ASSERT_NE(ScriptManager::sharedInstance(), nullptr);
  run.playToEnd();

  EXPECT_FALSE(run.stalled()) << "after " << run.lines().size() << " turns";
  // Fatal, because the per-turn and objective checks below only mean something for a match that
  // ended.
  ASSERT_TRUE(run.gameOver()) << "the mission named no end in " << run.lines().size() << " turns";
  for (const e2e::TurnLine& line : run.lines()) {
    SCOPED_TRACE(line.text());
    // The first turn starts under the opening's cut scene.
    if (&line != &run.lines().front()) {
      // The first turn is recognised by its address, so the loop variable has to stay a reference;
      // a copy would never match front().
      EXPECT_EQ(line.blockCountAtStart, 0);
    }
    EXPECT_EQ(line.blockCountAtEnd, 0);
    if (line.replayed) {
      EXPECT_EQ(line.replayedHash, line.liveHash) << (line.replayDifferences.empty() ? "" : line.replayDifferences.front());
    }
  }
  const std::vector<std::string> errors = run.errorLines();
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    ScriptMission* mission = entry.second;
    // No objective may still be open at the end: 3 is the status that earns experience in a
    // victory, 2 the one a lost headquarters leaves.
    EXPECT_TRUE(mission->getStatus() == 2 || mission->getStatus() == 3) << "objective " << entry.first;
  }
  // Writes the turn lines only when the variable is set, one file per level: a value of trace
  // gives trace.90001 for the first mission.
  if (const char* out = std::getenv("DF_MISSION_TRACE_OUT")) {
    std::ofstream file(std::string(out) + "." + std::to_string(GetParam()));
    for (const e2e::TurnLine& line : run.lines()) file << line.text() << '\n';
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MissionMatchTest, testing::ValuesIn(kLevels));

}  // namespace
