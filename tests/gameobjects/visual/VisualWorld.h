#pragma once

#include <functional>
#include <string>

#include "SkeletonFixture.h"
#include "TempDir.h"
#include "UnitWorld.h"

namespace cocos2d {
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace dunefront {
struct UnitData;
}

class Unit;

namespace visualtest {

// Template ids of the shipped data used here.
constexpr int kInfantry = 4;       // L_InfantryMG, single frame
constexpr int kTankCruiser = 10;   // L_TankCruiser_1 .. _6, rotatable
constexpr int kFighter = 27;       // an airplane
constexpr int kHeadquarters = 32;  // L_HQ, a base with a flag offset of (0, 20)

// The unit battlefield with what the drawables need: the unit, flag and wreck sheets of the
// built resource tree with their frame animations, and skeletons written for the test under
// "gfx/": the socket "TestSocket.json" (bones root, DP_1, DP_3, SP_1; animations "Death", whose
// events place copies at DP_3 (z 2) and DP_2 (missing, so root) and finish at 0.6 s,
// "DeathReverse", and "Quiet" without a finish event) and the death skeletons "Death.json" and
// "Quiet.json". The Spine speed of the profile is 1, "animation.speed" 1, and the sound system
// runs over the scripted backend with the game's sounds.
// The level record's sprite placement.
struct Placement {
  float rotation = 0;
  int offsetX = 0;
  int offsetY = 0;
};

class VisualWorld : public battlefield::UnitWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A copy of a shipped template, changed by the function, appended to the table; its id.
  int addTemplate(int fromTemplateId, const std::function<void(dunefront::UnitData&)>& change);
  // A shipped tank with the test socket and the given death skeleton ("" for a record without one).
  int deathTemplate(int fromTemplateId, const std::string& deathFile, const std::string& socket = "TestSocket.json");

  // The shared fixture's unit with the drawables a match gives it, in the factory's order: the
  // template's drawable (made primary), its socket, death animation, flag (bases) and death
  // sound, then TASK_UNIT_ASSEMBLED.
  Unit* assemble(int templateId, int playerIndex, int x, int y, Placement placement = {});

  // A frame of its own name cut from a loaded sheet's texture, in the sprite-frame cache.
  static void addFrame(const std::string& name);
  static cocos2d::SpriteFrame* frame(const std::string& name);
  static cocos2d::Sprite* spriteOf(Unit* unit);

  // The scripted sound journal: how often "play <name>" was asked.
  static int plays(const std::string& sound);

  spinetest::SkeletonFixture skeletons;

 private:
  dftest::TempDir root_;
};

}  // namespace visualtest
