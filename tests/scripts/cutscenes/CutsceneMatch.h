#pragma once

#include <string>

#include "ScriptTaskMatch.h"

class ScriptManager;

// A match of level 90001 running the cut-scene fixture mission; every test starts without a cut
// scene and with the interface unblocked, and leaves it so.
class CutsceneMatch : public ScriptTaskMatch {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string missionScript() const override { return "cutscene.lua"; }

  static ScriptManager* host();
  static int blockCount();
  static float animationSpeed();
  // The speed the profile asks for outside cut scenes.
  static float profileSpeed();
  static int cutsceneMode();
  // A fresh match, entered like the first one.
  void restartMatch();
  // Steps the headless clock by about `seconds`.
  void advance(float seconds);
};
