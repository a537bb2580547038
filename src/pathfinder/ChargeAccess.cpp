/*
 * Gives the path searches a unit's charge data through free functions that treat a null unit or a
 * missing component as having no charge.
 */
#include "pathfinder/ChargeAccess.h"

#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/units/Unit.h"

namespace ChargeAccess {

Limits limitsOf(Unit* unit) {
  Limits limits;
  ChargeComponent* charge = unit != nullptr ? unit->getChargeComp() : nullptr;
  // The default limits are inactive, so allowsStep refuses each step over budget.
  if (charge == nullptr) return limits;
  limits.active = true;
  limits.costMultiplier = charge->getCostMultiplier();
  limits.additionalRange = charge->getAdditionalRange();
  return limits;
}

bool hasOverchargeTile(Unit* unit, int x, int y) {
  ChargeComponent* charge = unit != nullptr ? unit->getChargeComp() : nullptr;
  return charge != nullptr && charge->getHasOverchargeTile(x, y);
}

void setOverchargeTiles(Unit* unit, const std::vector<HexTile*>& tiles) {
  ChargeComponent* charge = unit != nullptr ? unit->getChargeComp() : nullptr;
  // Without a component the tiles are dropped silently.
  if (charge != nullptr) charge->setOverchargeTiles(tiles);
}

}  // namespace ChargeAccess
