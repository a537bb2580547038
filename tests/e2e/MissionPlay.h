#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "MatchRun.h"

// A shipped level's mission with a person on side 0 and the computer on side 1, in English, as
// after the game's start-up. The person answers each script popup with OK unless told not to.
class MissionPlay : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // Builds the match; false (with a failure) when it cannot be built or has no mission host.
  bool startMission(int level);
  // Steps frames, answering each popup with OK first when `answer` is set.
  void step(int frames = 1, bool answer = true);
  // Steps until the briefing has been answered (the opening is over) or frames run out.
  void playOpening(int frames = 1500);

  std::unique_ptr<e2e::MatchRun> run_;
};
