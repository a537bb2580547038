#pragma once

#include <vector>

#include "MapFixture.h"

class GameScene;
class GlobalHud;
class Unit;

namespace battlefield {
class TestPlayer;
}

// Small compiled tables for the damage rule: one terrain (attack 1, defence 0.75), a spread of
// -10..10 percent and a range bonus of 20 percent, and the templates below, all of health 10 and
// health-damage ratio 0.5 with one weapon of damage 50 and range 0..4 (factors 1, 0.5, 0.25 by
// category). The map is 7 x 3 tiles; two human players; a game scene with its HUD.
class DamageWorld : public battlefield::MapFixture {
 protected:
  enum Template {
    kGunner = 0,         // range-damage type 1 (no range term)
    kTarget = 1,         // category 0
    kLeader = 2,         // leader 1.5, radius 2
    kPlane = 3,          // category 1, lands as category 2
    kAreaGunner = 4,     // area weapon, multiplier 0.5
    kSuppressor = 5,     // suppression: multiplied 80, reduced 20
    kRisingGunner = 6,   // range-damage type 2
    kFallingGunner = 7,  // range-damage type 0
    kWeakLeader = 8,     // leader 0.9, radius 5
    kShortGunner = 9,    // type 0, weapon range 0..1
  };

  void SetUp() override;
  void TearDown() override;

  // A unit as the factory builds the parts the rule reads: weapons with their handler, airplane,
  // suppression and leader components; on its tile (when (x, y) is one) and its player's list.
  Unit* makeUnit(int templateId, int playerIndex, int x, int y);
  void setTutorial(bool tutorial);

  battlefield::TestPlayer* player(int index) const { return players_[static_cast<size_t>(index)]; }

 private:
  std::vector<battlefield::TestPlayer*> players_;
  std::vector<Unit*> units_;
  GameScene* scene_ = nullptr;
  GlobalHud* hud_ = nullptr;
};
