/*
 * Rates each possible target for one executor and sorts the list best first. The target searches
 * take the first candidate that passes their tests, so this order decides who is attacked. The
 * switch and weapon indexes stored with a candidate tell those searches which form it was rated
 * for, and they hold for this executor until the next sort.
 */
#include <algorithm>

#include "gamedata/UnitData.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

constexpr int kHealthScore = 100;
constexpr int kVisibleBonus = 200;
constexpr int kInRangeBonus = 120;
// Turns a weapon factor into points: 1.5 becomes 15, so being in range usually counts for more
// than a better factor.
constexpr float kFactorScale = 10.0f;

// A switch index of -1 means that no form beat the current weapon.
struct FormChoice {
  int weaponTerm = 0;
  int switchIndex = -1;
  int weaponIndex = -1;
};

// The best switch form for the category, taken only when its factor is strictly above the
// current weapon's.
FormChoice bestSwitchForm(const dunefront::UnitData& data, float currentFactor, int category, int distance) {
  // Starting from the current factor means a form that merely equals it is not chosen. With no
  // better form the term is the plain current factor, which cannot exceed the caller's own term.
  float best = currentFactor;
  bool bestInRange = false;
  FormChoice choice;
  for (size_t i = 0; i < data.switchData.size(); ++i) {
    const dunefront::UnitData* form = dunefront::UnitData::get(data.switchData[i].slaveTemplateId);
    if (!form) continue;
    float factor = 0.0f;
    int weapon = -1;
    for (size_t j = 0; j < form->combatData.size(); ++j) {
      const float f = form->combatData[j].getStrongAgainst(category);
      if (factor == 0.0f || f > factor) {
        factor = f;
        weapon = static_cast<int>(j);
      }
    }
    const bool inRange = !form->combatData.empty() && distance < form->combatData.back().firingRange;
    if (factor > best) {
      best = factor;
      bestInRange = inRange;
      choice.switchIndex = static_cast<int>(i);
      choice.weaponIndex = weapon;
    }
  }
  choice.weaponTerm = static_cast<int>(best * kFactorScale) + (bestInRange ? kInRangeBonus : 0);
  return choice;
}

}  // namespace

void AttackOrder::sortPossbileTargetsForExecutor(Unit* executor) {
  if (!executor) return;
  const dunefront::UnitData* data = executor->getUnitData();
  for (AttackTarget& candidate : possibleTargets_) {
    Unit* t = candidate.target;
    candidate.switchIndex = -1;
    // Damaged targets score higher: 50 of 100 health gives 200, full health gives 100. The test
    // for at least 1 also avoids dividing by zero.
    candidate.score = t->getCurrentHealth() >= 1 ? kHealthScore * (t->getMaxHealth() / t->getCurrentHealth()) : 0;
    if (!t->getIsHiddenByMechanic(false, nullptr) && !t->isSignalUnitUnderFoW(executor->getPlayer())) {
      candidate.score += kVisibleBonus;
    }
    const int distance = PathFinder::getDistance(executor->getMapPositionX(), executor->getMapPositionY(),
                                                 t->getMapPositionX(), t->getMapPositionY());
    int weaponTerm = 0;
    int weaponIndex = -1;
    float factor = 0.0f;
    AttackComponent* weapon = executor->getAttackHandlerComp() ? executor->getCombatComp(t) : nullptr;
    if (weapon) {
      factor = weapon->getStrongAgainst(t->getCategory());
      weaponTerm = static_cast<int>(factor * kFactorScale);
      weaponIndex = weapon->getUnitDataIndex();
      if (weaponTerm > 0 && distance < weapon->getFiringRange()) weaponTerm += kInRangeBonus;
    }
    if (data && !data->switchData.empty()) {
      const FormChoice form = bestSwitchForm(*data, weapon ? factor : 0.0f, t->getCategory(), distance);
      // A tie keeps the current form. Factor 1.5 in range gives 135; a form with 2.0 gives 20 out
      // of range and loses, but 140 in range and wins.
      if (weaponTerm < form.weaponTerm) {
        candidate.switchIndex = form.switchIndex;
        weaponTerm = form.weaponTerm;
        weaponIndex = form.weaponIndex;
      }
    }
    candidate.score += weaponTerm;
    candidate.weaponIndex = weaponIndex;
    candidate.score +=
        getPriorityTemplateId(t->getTemplateID()) + getPriorityUnitId(t->getID()) + getPriorityOrder(t->getID());
  }
  // Stable, so equal scores keep their list order and a turn repeats.
  std::stable_sort(possibleTargets_.begin(), possibleTargets_.end(),
                   [](const AttackTarget& a, const AttackTarget& b) { return a.score > b.score; });
}
