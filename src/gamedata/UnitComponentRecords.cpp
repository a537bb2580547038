/*
 * Answers questions about component records that have already been filled in. Most lookups scan a
 * short list or check an index and give a neutral answer when nothing fits. buildCostTable() and
 * the two collect methods instead derive plain lists from the raw entries and replace the earlier
 * contents.
 */
#include "gamedata/UnitComponentRecords.h"

#include <algorithm>

namespace dunefront {

float CombatUnitData::getStrongAgainst(int category) const {
  if (category < 0 || category >= static_cast<int>(strongAgainst.size())) return 0.0f;
  return strongAgainst[static_cast<size_t>(category)];
}

const ImpactEntry* CombatUnitData::findImpact(const std::string& key) const {
  // Walking backwards makes the last duplicate the first one met.
  for (auto it = impacts.rbegin(); it != impacts.rend(); ++it) {
    if (it->key == key) return &*it;
  }
  return nullptr;
}

void MovementUnitData::buildCostTable(const std::vector<int>& tileDefaults) {
  // Defaults {1, 2, 3} with overrides (1, 5), (1, -1), (7, 4) give {1, -1, 3}: the later override
  // replaces the earlier, and category 7 is outside the table.
  movementCosts = tileDefaults;
  for (const MovementCostOverride& o : costOverrides) {
    if (o.tileCategory >= 0 && o.tileCategory < static_cast<int>(movementCosts.size())) {
      movementCosts[static_cast<size_t>(o.tileCategory)] = o.cost;
    }
  }
}

int MovementUnitData::getMovementCost(int tileCategory) const {
  if (tileCategory < 0 || tileCategory >= static_cast<int>(movementCosts.size())) return -1;
  return movementCosts[static_cast<size_t>(tileCategory)];
}

bool DealerUnitData::canSellUnitType(int mask) const {
  // Mask 6 returns sellsGroundUnits alone; the ship bit is not looked at.
  if (mask & kSellAirplanes) return sellsAirplanes;
  if (mask & kSellGroundUnits) return sellsGroundUnits;
  if (mask & kSellShips) return sellsShips;
  return false;
}

bool DealerUnitData::isNotSold(int templateId) const {
  return std::find(notSoldUnits.begin(), notSoldUnits.end(), templateId) != notSoldUnits.end();
}

void OfferedTemplate::collectOffered(const std::vector<OfferedTemplate>& offers, std::vector<int>& out) {
  out.clear();
  for (const OfferedTemplate& o : offers) {
    if (o.offered) out.push_back(o.templateId);
  }
}

void DealerUnitData::collectListed(const std::vector<DealerListEntry>& list, std::vector<int>& out) {
  out.clear();
  for (const DealerListEntry& e : list) {
    if (e.listed) out.push_back(e.templateId);
  }
}

const BuildableBuilding* BuilderUnitData::getBuildingData(int templateId) const {
  // Unlike findImpact(), the first entry wins for a repeated id.
  for (const BuildableBuilding& b : buildings) {
    if (b.templateId == templateId) return &b;
  }
  return nullptr;
}

std::string SpriteTileData::getFrame(int key) const {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->key == key) return it->frame;
  }
  return std::string();
}

}  // namespace dunefront
