#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "MatchRun.h"

// Every shipped level played by two computer sides from three seeds each. In the sanitizer
// build these are the matches that catch a unit's teardown, a restore or a computer turn
// touching freed memory; in both builds every replay must repeat its turn and nothing may log
// a fault.
namespace {

constexpr int kShippedLevels[] = {90001, 90002, 90003, 90004};
constexpr unsigned long kSeeds[] = {1, 2, 3};

class ShippedLevelMatchTest : public ::testing::TestWithParam<std::tuple<int, unsigned long>> {};

TEST_P(ShippedLevelMatchTest, PlaysCleanlyAndEveryReplayRepeatsItsTurn) {
  e2e::MatchOptions options;
  options.levelId = std::get<0>(GetParam());
  options.seed = std::get<1>(GetParam());
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  run.playToEnd();

  EXPECT_FALSE(run.stalled()) << "after " << run.lines().size() << " turns";
  EXPECT_GE(run.lines().size(), 2u);
  for (const e2e::TurnLine& line : run.lines()) {
    SCOPED_TRACE(line.text());
    EXPECT_LE(line.frames, options.framesPerTurn);
    if (line.replayed) {
      EXPECT_EQ(line.replayedHash, line.liveHash)
          << (line.replayDifferences.empty() ? "" : line.replayDifferences.front());
    }
  }
  const std::vector<std::string> errors = run.errorLines();
  EXPECT_TRUE(errors.empty()) << errors.size() << " lines, the first: " << errors.front();
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, ShippedLevelMatchTest,
                         ::testing::Combine(::testing::ValuesIn(kShippedLevels), ::testing::ValuesIn(kSeeds)),
                         [](const ::testing::TestParamInfo<std::tuple<int, unsigned long>>& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
