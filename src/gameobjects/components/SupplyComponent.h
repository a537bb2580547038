#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class HexTile;
class Unit;

// A unit's supply load and its maximum (the template's supply record), optionally coupled to
// the unit's health, and the tiles where the airplanes it serves may land.
class SupplyComponent : public ObjectComponent {
 public:
  // Autoreleased and linked to the unit (setSupplyComp); null without a unit. The maximum comes
  // from the template's supply record at the unit-data index (0 without one).
  static SupplyComponent* createSupplyComponentForUnit(Unit* unit, int priority, const char* name);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  int getCurrentSupplyLoad() const { return currentSupplyLoad_; }
  int getMaxSupplyLoad() const { return maxSupplyLoad_; }
  // Stores min(load, maximum), below 1 as 0; unless the change comes from health, a load coupled
  // to health then sets the unit's health in proportion.
  void setCurrentSupplyLoad(int load, bool fromHealth);
  void fillSupplyLoad() { setCurrentSupplyLoad(maxSupplyLoad_, false); }
  void increaseSupplyLoad(int n);

  bool getSuppliesEqualsHealth() const { return suppliesEqualsHealth_; }
  void setSuppliesEqualsHealth(const bool& on) { suppliesEqualsHealth_ = on; }
  bool getCanSupplyAirplanes() const { return canSupplyAirplanes_; }
  void addLandingTile(HexTile* tile) { landingTiles_.push_back(tile); }
  const std::vector<HexTile*>& getLandingTiles() const { return landingTiles_; }

 private:
  int currentSupplyLoad_ = 0;
  int maxSupplyLoad_ = 0;
  bool suppliesEqualsHealth_ = false;
  bool canSupplyAirplanes_ = false;
  std::vector<HexTile*> landingTiles_;
};
