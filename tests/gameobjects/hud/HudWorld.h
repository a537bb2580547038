#pragma once

#include "UnitWorld.h"

namespace dunefront {
struct UnitData;
}  // namespace dunefront

class HUDComponent;
class Unit;

namespace hudtest {

constexpr int kInfantry = 4;      // health 100, a weapon with ammunition, no fuel
constexpr int kTank = 10;         // health 180, fuel 30, ammunition 10
constexpr int kTruck = 18;        // a transport that consumes fuel
constexpr int kSupplyTruck = 20;  // supplies and fuel
constexpr int kFighter = 27;      // an airplane

// Level 90001's battlefield with units that carry their HUD, built the way the factory builds
// it: after the unit's feature components.
class HudWorld : public battlefield::UnitWorld {
 protected:
  void SetUp() override;

  // makeUnit plus the HUD on a tile both players see; the test fails when the HUD cannot be made.
  Unit* makeHudUnit(int templateId, int playerIndex, int x, int y);
  HUDComponent* hudOf(Unit* unit) const;
  // The template as a test may change it before making units of it.
  static dunefront::UnitData* editTemplate(int templateId);
  // Runs the HUD's and the tiles' actions to their end.
  void settle() { stepSeconds(3.0f); }
  void setCutscene(bool on);
  void setReplaying(bool on);
};

}  // namespace hudtest
