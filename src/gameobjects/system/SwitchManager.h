#pragma once

#include <vector>

#include "base/Ref.h"
#include "gameobjects/system/SwitchUnit.h"

class DataInputStream;
class DataOutputStream;

// The registry of switch links, for the whole run (the map empties it at the end of a match), and
// the one place where a unit is replaced by a unit of another template on its tile.
class SwitchManager : public cocos2d::Ref {
 public:
  static SwitchManager* sharedInstance();

  // Replaces the records of the same unit id with this one; a replayed turn adds nothing (false).
  bool addUnit(const SwitchUnit& record);
  bool alreadyAdded(int unitId) const;
  // The records of the unit, in list order; valid until the list changes.
  std::vector<SwitchUnit*> getUnitsForUnitID(int unitId);
  // The first record of the unit that left the template; null when none.
  SwitchUnit* getSwitchUnit(int unitId, int templateId);
  const std::vector<SwitchUnit>& getRecords() const { return records_; }

  // Replaces the unit named by the record with one of the record's target template. When the new
  // unit cannot be made the old one is put back, so a failed switch loses nothing.
  void switchUnit(const SwitchUnit* record);
  void clear() { records_.clear(); }

  // The savegame section of the links.
  void saveList(DataOutputStream* out) const;
  // Reads the whole section before it changes anything: a cut-short or implausible section is
  // refused with a log line and the list stays as it was (false). Then gives each switched-back
  // unit its way back.
  bool loadList(DataInputStream* in);

 private:
  SwitchManager() = default;
  void equipLoadedUnits();

  std::vector<SwitchUnit> records_;
};
