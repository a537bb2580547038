/*
 * Prepares and clears what the mission tests share: a stepped stage, the application context, the
 * MissionManager singleton and missions with registered texts.
 */
#include "MissionStage.h"

#include <cmath>

#include "core/Context.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"

namespace missiontest {

void MissionStage::SetUp() {
  stage_ = std::make_unique<dftest::UiStage>();
  // Sets up the application context before the match state is written into it.
  GameScene::setupContext();
  dunefront::Utility::getApplicationContext()->setInt("game.state", 1);
  ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
  MissionManager::purgeInstance();
}

void MissionStage::TearDown() {
  // Missions go first, then the context, and the stage they were shown on last.
  MissionManager::purgeInstance();
  dunefront::Utility::purgeApplicationContext();
  stage_.reset();
}

ScriptMission* MissionStage::mission(int id, bool primary, int status, const std::string& text, int faction) {
  // The language table keeps a key's first text, so the key follows the text.
  const std::string key = "T_TEST_BOX:" + text;
  qzutil::Language::sharedInstance.parserCallback(key, text);
  ScriptMission* mission = ScriptMission::createByFactory(id, primary, key, {}, faction);
  MissionManager::sharedInstance()->addMission(mission);
  // Runs after the mission has joined the manager; in a started match a non-zero status may
  // already announce it.
  mission->setStatus(status);
  return mission;
}

void MissionStage::seconds(float s) {
  // Rounds to whole steps: with a step of 1/60 second, 0.35 becomes 21.
  stage_->step(static_cast<int>(std::lround(s / stage_->driver().getDeltaTime())));
}

}  // namespace missiontest
