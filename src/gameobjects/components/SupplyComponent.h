#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

namespace dunefront {
struct SupplyUnitData;
}  // namespace dunefront

class HexTile;
class Unit;

// The store of supplies a supplying unit carries (truck, depot, headquarters, airfield): its load
// and maximum over all the template's supply records, the rules whether a record may supply a
// unit and whether that unit needs anything, and the landing tiles of an airfield. A template may
// couple the load to the unit's health, so that the store is the building's strength.
class SupplyComponent : public ObjectComponent {
 public:
  // Autoreleased and linked to the unit (setSupplyComp); null without a unit.
  static SupplyComponent* createSupplyComponentForUnit(Unit* unit, int priority, const char* name);

  SupplyComponent();
  ~SupplyComponent() override;

  bool initSupplyComponentForUnit(Unit* unit, int priority, const char* name);
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;
  void removeThisComponent() override;

  int getCurrentSupplyLoad() const { return currentSupplyLoad_; }
  int getMaxSupplyLoad() const { return maxSupplyLoad_; }
  int getRecordCount() const { return recordCount_; }
  // Keeps the load within 0..maximum. Unless silent, a load coupled to health sets the unit's
  // health in proportion; the health side calls back silently, so neither echoes the other.
  void setCurrentSupplyLoad(int load, bool silent);
  void increaseSupplyLoad(int n);
  void reduceSupplyLoad(int n);
  // Leaves the health alone: it is the refill of a store, not a repair.
  void fillSupplyLoad() { currentSupplyLoad_ = maxSupplyLoad_; }

  bool getSuppliesEqualsHealth() const { return suppliesEqualsHealth_; }
  void setSuppliesEqualsHealth(bool on) { suppliesEqualsHealth_ = on; }
  bool getCanSupplyAirplanes() const { return canSupplyAirplanes_; }

  // Record i of the owner's template; false or 0 for an index the template lacks.
  bool getCanSupplyAirplanes(int record) const;
  bool getCanSupplyAmmo(int record) const;
  bool getCanSupplyFuel(int record) const;
  bool getCanSupplyHealth(int record) const;
  bool getCanSupplyRessources(int record) const;
  int getSupplyRange(int record) const;
  int getAmmoPackages(int record) const { return packages(record); }
  int getFuelPackages(int record) const { return packages(record); }
  int getHealthPackages(int record) const { return packages(record); }
  int getRessourcePackages(int record) const { return packages(record); }

  const std::vector<HexTile*>& getLandingTiles() const { return landingTiles_; }
  void addLandingTile(HexTile* tile) { landingTiles_.push_back(tile); }

  // Whether the active supplier of record i may serve the template.
  bool canSupplyUnitWithComponent(int templateId, int record) const;
  bool canSupplyUnit(int templateId) const;
  // Whether some record may serve the target and finds it grounded and in need of something it
  // restores; a target of another player never is.
  bool checkForSupplyAvailability(Unit* target) const;

  void setHasUnmarkedTargets(bool on) { hasUnmarkedTargets_ = on; }
  bool HasUnmarkedTargets() const { return hasUnmarkedTargets_; }

 private:
  const dunefront::SupplyUnitData* record(int index) const;
  int packages(int record) const;
  bool recordFindsNeed(const dunefront::SupplyUnitData& data, Unit* target) const;

  bool hasUnmarkedTargets_ = false;
  bool canSupplyAirplanes_ = false;
  bool suppliesEqualsHealth_ = false;
  Unit* unit_ = nullptr;
  int recordCount_ = 0;
  int maxSupplyLoad_ = 0;
  int currentSupplyLoad_ = 0;
  std::vector<HexTile*> landingTiles_;
};
