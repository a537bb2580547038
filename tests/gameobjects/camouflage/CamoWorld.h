#pragma once

#include <string>
#include <vector>

#include "LiveWorld.h"

class NotDiscoveredComponent;
class SuppressionComponent;
class UnitCamouflage;
class UnitFortify;
class UnitSilentRun;
class UnitTrenchify;

namespace camotest {

// Shipped templates these tests use.
enum Template {
  kMgInfantry = 4,
  kAtInfantry = 5,
  kSniper = 7,
  kTank = 10,
  kAtGun = 22,
  kFighter = 27,
  kEnemyMgInfantry = 34,
  kEnemyAtInfantry = 35,
  kEnemyTank = 40,
  kCamouflagedBunker = 70
};

// Tiles of level 90001 by their terrain.
struct Spot {
  int x;
  int y;
};
constexpr Spot kOasis{2, 9};
constexpr Spot kOasis2{3, 9};
constexpr Spot kTown{9, 4};
constexpr Spot kRocks{6, 3};
constexpr Spot kTrench{12, 5};
constexpr Spot kDesert{4, 4};

// Level 90001 with its real factory, every tile discovered and in sight for both players, the scripted sound
// backend, a journal of tasks and events, and the animation speed of normal play.
class CamoWorld : public battlefield::LiveWorld {
 protected:
  Unit* spawn(int templateId, int playerIndex, Spot at);
  // A free neighbour of the spot that human ground units may enter; the spot itself when none.
  Spot besideOf(Spot at) const;
  // Steps frames until the journal holds the entry (at most ten seconds); true when it does.
  bool runUntilEntry(const std::string& entry);

  static UnitCamouflage* camoOf(const Unit* unit);
  static UnitSilentRun* silentRunOf(const Unit* unit);
  static UnitFortify* fortifyOf(const Unit* unit);
  static UnitTrenchify* trenchOf(const Unit* unit);
  static SuppressionComponent* suppressionOf(const Unit* unit);
};

}  // namespace camotest
