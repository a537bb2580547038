/*
 * Defines the shared unit tables and the logic over them. Lookups by template id or category check
 * their bounds first, so an unknown number gives null or false. The other methods work on one
 * template, counting its component records or turning its property names into flags.
 */
#include "gamedata/UnitData.h"

#include <utility>

namespace dunefront {

std::vector<UnitData> sUnitData;
std::vector<std::string> sUnitCategories;
std::vector<std::vector<bool>> sUnitBlockMovementData;
int sUnitMinRandomDmg = 0;
int sUnitMaxRandomDmg = 0;
std::string sUnitDestroiedSpriteSheet;
int sUnitMaxRangeDmg = 0;

int UnitData::componentRecordCount() {
  int total = 0;
  // The lambda is generic because each list has its own element type.
  forEachComponentList([&total](int, const char*, const auto& list) { total += static_cast<int>(list.size()); });
  return total;
}

// Matches names exactly, including case, and ignores unknown ones. It only switches flags on, so a
// second call after a name was removed leaves the old flag set.
void UnitData::applyProperties() {
  static const std::pair<const char*, bool UnitData::*> kProperties[] = {
      {"Unit can Fortify", &UnitData::canFortify},
      {"Can Occupy", &UnitData::canOccupy},
      {"Can Capture", &UnitData::canCapture},
      {"Occupyable", &UnitData::isOccupiable},
      {"Capturable", &UnitData::isCapturable},
      {"is AT-Infantry", &UnitData::isATInfantry},
      {"IgnoreSightBlocking", &UnitData::ignoresSightBlocking},
      {"Not Attackable", &UnitData::notAttackable},
      {"Not Selectable", &UnitData::notSelectable},
      {"CanBeRotatedEditor", &UnitData::canBeRotatedEditor},
      {"Can Selfdestroy", &UnitData::canSelfdestroy},
      {"Is Base", &UnitData::isBase},
      {"Is MG-Nest", &UnitData::isMGNest},
      {"Unit can trenchify", &UnitData::canTrenchify},
      {"discoveredBySight", &UnitData::discoveredBySight},
      {"discoveredByNeighbor", &UnitData::discoveredByNeighbor},
  };
  for (const std::string& property : properties) {
    for (const auto& entry : kProperties) {
      if (property == entry.first) this->*entry.second = true;
    }
  }
}

const UnitData* UnitData::get(int templateId) {
  if (templateId < 0 || templateId >= static_cast<int>(sUnitData.size())) return nullptr;
  return &sUnitData[static_cast<size_t>(templateId)];
}

void UnitData::releaseData() { std::vector<UnitData>().swap(sUnitData); }

// The order of arguments matters: (2, 5) reads row 2, column 5, while (5, 2) reads another cell.
// The column is checked against its own row, so rows may differ in length.
bool unitBlocksMovement(int standing, int entering) {
  if (standing < 0 || standing >= static_cast<int>(sUnitBlockMovementData.size())) return false;
  const std::vector<bool>& row = sUnitBlockMovementData[static_cast<size_t>(standing)];
  if (entering < 0 || entering >= static_cast<int>(row.size())) return false;
  return row[static_cast<size_t>(entering)];
}

}  // namespace dunefront
