#pragma once

#include <string>

#include "AttackWorld.h"
#include "SkeletonFixture.h"
#include "TempDir.h"

#include <initializer_list>

namespace spine {
class CCSpineSkeletonNode;
}

class UnitAttackable;

namespace attack {

// One template of the presentation tests, in the level compiler's form; health 100, and with a
// weapon of range 1 and damage 30 that hits every category.
struct Kit {
  int category = 0;
  std::string socket = "TestSocket.json";
  bool armed = true;
  std::string attackAnimation = "Fire.json";
  std::string attackSound = "sfx_shot_tank_1";
  std::string defaultImpact = "Impact.json";
  int explosions = 2;
  float defaultSoundDelay = 0;
  // The weapon's one impact entry: for this category, with this skeleton ("" none), sound and
  // post-impact sound delay.
  std::string impactKey = "UNIT_CAT_INFANTRY";
  std::string impactSkeleton;
  std::string impactSound = "sfx_imp_small";
  float soundDelay = 0.4f;

  std::string json() const;
};

// The attack world with skeletons of the test's own under "gfx/", animations on (speed 1, the
// profile's skeleton speed 1) and the sound system over the scripted backend with the game's
// sounds.
//
// The socket "TestSocket.json" has the bones root, DF_1, DF_2, GW_1, AA_1, IP_1 and IP_3 (so shot
// 2 against any target falls back to DF_2, shot 3 to root, and impact 2 to root), and the
// animations:
//   "Fire" (0.5 s): AttackBone 2 (draw order 1) at 0.1 s, AttackBone 3 (draw order 2) at 0.2 s;
//   "Impact" (0.5 s): ImpactBone 2 (draw order 1) at 0.1 s, ImpactBone 3 (draw order 2) at 0.2 s;
//   "ImpactAlt" (0.5 s) without events;
//   "ImpactWild" (0.5 s): ImpactBone 2 at 0.1 s and 3 at 0.2 s with draw orders beyond the int
//   range (1e20, -1e20).
// The effects "Fire.json", "Impact.json", "ImpactAlt.json", "ImpactWild.json" and "Other.json"
// each play the animation of their own name; the socket has no "Other".
class PresentationWorld : public AttackWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  static spine::CCSpineSkeletonNode* skeletonOf(const Unit* unit);
  // The animation the unit's socket plays, "" for none.
  static std::string playing(const Unit* unit);
  static float timeScaleOf(const Unit* unit);
  static UnitAttackable* hitOf(const Unit* unit);
  // Makes room for a fresh pair on the same tiles: the sounds the units still play end (the
  // scripted ones never end by themselves, and the pools are small), and the units leave the
  // scene and the event lists.
  void retire(std::initializer_list<Unit*> units);
  // The nodes on the unit's socket as "<bone>@<draw order>", in drawing order.
  static std::string attachedBones(const Unit* unit);
  // How often the sound system was asked to start the sound.
  static int plays(const std::string& sound);

  spinetest::SkeletonFixture skeletons;

 private:
  dftest::TempDir root_;
};

}  // namespace attack
