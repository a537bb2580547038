#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameobjects/system/SwitchUnit.h"

// The registry of switch links, for the whole run; the map empties it at the end of a match.
// Carrying out a switch and its savegame section come with the switch behaviour.
class SwitchManager : public cocos2d::Ref {
 public:
  static SwitchManager* sharedInstance();

  // Replaces the records of the same unit id with this one.
  bool addUnit(const SwitchUnit& record);
  bool alreadyAdded(int unitId) const;
  // The records of the unit, in list order; valid until the list changes.
  std::vector<SwitchUnit*> getUnitsForUnitID(int unitId);
  void clear() { records_.clear(); }

 private:
  SwitchManager() = default;

  std::vector<SwitchUnit> records_;
};
