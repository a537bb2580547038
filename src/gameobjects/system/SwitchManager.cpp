#include "gameobjects/system/SwitchManager.h"

#include <algorithm>

SwitchManager* SwitchManager::sharedInstance() {
  static SwitchManager* instance = new SwitchManager();
  return instance;
}

bool SwitchManager::addUnit(const SwitchUnit& record) {
  records_.erase(
      std::remove_if(records_.begin(), records_.end(), [&](const SwitchUnit& r) { return r.unitId == record.unitId; }),
      records_.end());
  records_.push_back(record);
  return true;
}

bool SwitchManager::alreadyAdded(int unitId) const {
  return std::any_of(records_.begin(), records_.end(), [&](const SwitchUnit& r) { return r.unitId == unitId; });
}

std::vector<SwitchUnit*> SwitchManager::getUnitsForUnitID(int unitId) {
  std::vector<SwitchUnit*> out;
  for (SwitchUnit& record : records_) {
    if (record.unitId == unitId) out.push_back(&record);
  }
  return out;
}
