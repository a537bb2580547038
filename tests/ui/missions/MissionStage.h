#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiStage.h"
#include "2d/Scene.h"

class ScriptMission;

namespace missiontest {

// The interface sheet on a stepped stage, an empty mission manager, a running match state
// ("game.state" 1) and test texts for the objectives.
class MissionStage : public testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Added to the mission manager; the text key's text is `text` (empty gives an empty text).
  ScriptMission* mission(int id, bool primary, int status, const std::string& text = "Hold the pass",
                         int faction = -1);
  void seconds(float s);

  std::unique_ptr<dftest::UiStage> stage_;
};

}  // namespace missiontest
