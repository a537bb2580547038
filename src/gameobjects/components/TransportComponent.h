#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The units a transporter carries (not owned) and its capacity, from its transport record.
class TransportComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit. Capacity and carried templates come from the
  // template's transport record (none without one).
  static TransportComponent* createTransportComponentForUnit(Unit* unit, int priority, const char* name);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  const std::vector<Unit*>& getLoadedUnits() const { return loadedUnits_; }
  bool hasSpace() const { return static_cast<int>(loadedUnits_.size()) < getMaxLoad(); }
  int getMaxLoad() const;
  // The template is among those the record carries; an empty list carries nothing.
  bool canTransportUnit(int templateId) const;
  void loadUnit(Unit* unit) { loadedUnits_.push_back(unit); }
  void clearLoadedUnits() { loadedUnits_.clear(); }

 private:
  std::vector<Unit*> loadedUnits_;
};
