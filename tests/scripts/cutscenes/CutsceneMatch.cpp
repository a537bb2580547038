/*
 * Starts the cut-scene tests' match and clears the state that outlives it: the interface block
 * count and the cut-scene mode, both kept outside the match. The remaining helpers read that state
 * or drive the clock.
 */
#include "CutsceneMatch.h"

#include <cmath>

#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "scripts/ScriptManager.h"

void CutsceneMatch::SetUp() {
  ScriptTaskMatch::SetUp();
  dunefront::Utility::resetBlockCount();
}

void CutsceneMatch::TearDown() {
  dunefront::Utility::getApplicationContext()->setInt("cutscene.mode", 0);
  dunefront::Utility::resetBlockCount();
  ScriptTaskMatch::TearDown();
}

ScriptManager* CutsceneMatch::host() { return ScriptManager::sharedInstance(); }

int CutsceneMatch::blockCount() { return dunefront::Utility::getUIBlockCount(); }

float CutsceneMatch::animationSpeed() {
  return dunefront::Utility::getApplicationContext()->getFloat("animation.speed");
}

// The profile's value runs the other way: 0.25 there gives 0.75 here.
float CutsceneMatch::profileSpeed() { return 1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed(); }

int CutsceneMatch::cutsceneMode() { return dunefront::Utility::getApplicationContext()->getInt("cutscene.mode"); }

void CutsceneMatch::restartMatch() {
  ASSERT_TRUE(startMatch(missionScript()));
  ASSERT_TRUE(hostReady());
  step(1);
  host()->onEnter();
  dunefront::Utility::resetBlockCount();
}

void CutsceneMatch::advance(float seconds) {
  const float dt = run_->driver()->getDeltaTime();
  // Rounded, since a quotient such as 29.999 would lose a step if truncated.
  step(static_cast<int>(std::lround(seconds / dt)));
}
