#pragma once

#include <algorithm>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Keeps a unit hidden from every player until that player discovers it.
class NotDiscoveredComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit.
  static NotDiscoveredComponent* createNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight,
                                                              const int& priority, const char* name);

  bool discoveredBy(const int& playerIndex) const {
    return std::find(discoveredBy_.begin(), discoveredBy_.end(), playerIndex) != discoveredBy_.end();
  }
  // Indices of the players that discovered the unit.
  void setDiscoveredBy(const std::vector<int>& players) { discoveredBy_ = players; }
  const std::vector<int>& getDiscoveredBy() const { return discoveredBy_; }
  bool getDiscoveredBySight() const { return discoveredBySight_; }

 private:
  bool discoveredBySight_ = false;
  std::vector<int> discoveredBy_;
};
