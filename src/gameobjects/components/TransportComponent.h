#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The units a transporter carries (not owned, in loading order) and its capacity and accepted
// templates, read from its transport record.
class TransportComponent : public ObjectComponent {
 public:
  // Autoreleased and enabled, not linked; null without a unit.
  static TransportComponent* createTransportComponentForUnit(Unit* unit, int priority, const char* name);

  bool initTransportComponentForUnit(Unit* owner, int priority, const char* name);

  const std::vector<Unit*>& getLoadedUnits() const { return loadedUnits; }
  bool hasSpace() const { return static_cast<int>(loadedUnits.size()) < getMaxLoad(); }
  // 0 without a transport record.
  int getMaxLoad() const;
  // The template is among those the record carries; an empty list carries nothing.
  bool canTransportUnit(int templateId) const;
  // A unit already aboard stays in its slot.
  void loadUnit(Unit* cargo);
  void unloadUnit(Unit* cargo);
  // For the owners of a whole cargo at once: a restored snapshot, a cleared bunker.
  void clearLoadedUnits() { loadedUnits.clear(); }
  bool getBlockAfterUnload() const { return blockAfterUnload; }

 private:
  Unit* unit = nullptr;
  bool blockAfterUnload = false;
  std::vector<Unit*> loadedUnits;
};
