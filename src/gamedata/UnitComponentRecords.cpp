#include "gamedata/UnitComponentRecords.h"

namespace dunefront {

float CombatUnitData::getStrongAgainst(int category) const {
  if (category < 0 || category >= static_cast<int>(strongAgainst.size())) return 0.0f;
  return strongAgainst[static_cast<size_t>(category)];
}

const ImpactEntry* CombatUnitData::findImpact(const std::string& key) const {
  for (auto it = impacts.rbegin(); it != impacts.rend(); ++it) {
    if (it->key == key) return &*it;
  }
  return nullptr;
}

void MovementUnitData::buildCostTable(const std::vector<int>& tileDefaults) {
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

bool DealerUnitData::canSellUnitType(int type) const {
  switch (type) {
    case 0:
      return canSellType0;
    case 1:
      return canSellType1;
    case 2:
      return canSellType2;
    default:
      return false;
  }
}

void DealerUnitData::collectOffered(const std::vector<OfferedTemplate>& offers, std::vector<int>& out) {
  out.clear();
  for (const OfferedTemplate& o : offers) {
    if (o.offered) out.push_back(o.templateId);
  }
}

const BuildableBuilding* BuilderUnitData::getBuildingData(int templateId) const {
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
