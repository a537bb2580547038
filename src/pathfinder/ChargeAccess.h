#pragma once

#include <vector>

class HexTile;
class Unit;

// What the searches read of and hand to a unit's charge component.
namespace ChargeAccess {

struct Limits {
  bool active = false;
  float costMultiplier = 0;
  int additionalRange = 0;
};

// The unit's charge limits; inactive without a charge component.
Limits limitsOf(Unit* unit);
// Whether the unit's charge component holds (x, y) as an overcharge tile.
bool hasOverchargeTile(Unit* unit, int x, int y);
void setOverchargeTiles(Unit* unit, const std::vector<HexTile*>& tiles);

// The next over-budget step of a node L steps over budget still fits the charge.
inline bool allowsStep(const Limits& limits, int overBudgetSteps, int fuel) {
  return limits.active && limits.costMultiplier * static_cast<float>(overBudgetSteps + 1) <= static_cast<float>(fuel) &&
         overBudgetSteps < limits.additionalRange;
}

}  // namespace ChargeAccess
