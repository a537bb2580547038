/*
 * Works out what a unit lacks, what instant supply costs and restores, which weapon it fights
 * with, and which other units stand near it. The supply rules treat one package as topping up
 * every resource at once, so needs are combined by maximum and not added. Components are optional:
 * each rule tests for the component first, and fuel counts only where consumesFuel() holds. The
 * price of a fill is built from the package count and the single price, while the two perform
 * methods change the unit without charging anyone.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kBasePackagePrice = 90;
constexpr int kSupplierPackagePrice = 100;
constexpr int kPackagePrice = 150;
const char* const kBarrierCategory = "UNIT_CAT_BARRIER";

// ceil(missing / perPackage). A template whose per-package amount is below 1 could never be
// restored by packages: it needs none, and the data fault is logged once per template and kind.
int packagesFor(int missing, int perPackage, int templateId, const char* kind) {
  if (perPackage < 1) {
    // The set lasts as long as the program, and insert reports success only for a new pair of
    // template and kind, which keeps repeated queries from flooding the log.
    static std::set<std::pair<int, std::string>> logged;
    if (missing > 0 && logged.insert({templateId, kind}).second) {
      cocos2d::log("Unit template %d: %s per package is %d, so no supply package restores it", templateId, kind,
                   perPackage);
    }
    return 0;
  }
  // A started package counts in full: 25 missing at 10 per package is 2.5, so 3 packages.
  return static_cast<int>(std::ceil(static_cast<float>(missing) / static_cast<float>(perPackage)));
}

// Adds in 64 bits and clamps, because a plain int addition past the limit is undefined. INT32_MAX
// plus 10 stays INT32_MAX.
int saturatedSum(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(sum, INT32_MAX)));
}

}  // namespace

// The neediest resource decides: 3 packages for health, 2 for fuel and 1 for ammunition give 3,
// not 6.
int Unit::getSupplyPackagesNeededToRestore() const {
  int n = packagesFor(getMaxHealth() - currentHealth_, getHealthPerPackage(), templateId_, "health");
  if (consumesFuel()) {
    n = std::max(n, packagesFor(getMaxFuel() - currentFuel_, getFuelPerSupply(), templateId_, "fuel"));
  }
  // One package refills all flight turns, so missing turns ask for a package only when health and
  // fuel ask for none.
  if (airplaneComp_ && n == 0 && airplaneComp_->getTurnsLeft() < airplaneComp_->getMaxTurns()) {
    n = 1;
  }
  if (supplyComp_) {
    n = std::max(n, packagesFor(supplyComp_->getMaxSupplyLoad() - supplyComp_->getCurrentSupplyLoad(),
                                getRessourcesPerPackage(), templateId_, "resources"));
  }
  if (attackHandlerComp_) {
    n = std::max(n, packagesFor(attackHandlerComp_->getMaxAmmunition() - attackHandlerComp_->getCurrentAmmunition(),
                                attackHandlerComp_->getAmmoPerSupply(), templateId_, "ammunition"));
  }
  return n;
}

int Unit::getInstantSupplySinglePackageCosts() const {
  // The base test comes first, so a base that also has a supply component still pays the base
  // price.
  if (isBase()) {
    return kBasePackagePrice;
  }
  return supplyComp_ ? kSupplierPackagePrice : kPackagePrice;
}

// Three packages for a unit with a supply component, not a base, cost 3 * 100 = 300; a unit that
// needs none costs 0.
int Unit::getInstantSupplyFillPackageCosts() const {
  return getSupplyPackagesNeededToRestore() * getInstantSupplySinglePackageCosts();
}

// Adds one package's amount to each resource the unit has. The supply component takes the amount
// to add, whereas the other setters take the new total.
void Unit::performInstantSupplySingle() {
  setCurrentHealth(saturatedSum(currentHealth_, getHealthPerPackage()), false);
  if (consumesFuel()) {
    setCurrentFuel(saturatedSum(currentFuel_, getFuelPerSupply()));
  }
  if (attackHandlerComp_) {
    attackHandlerComp_->setCurrentAmmunition(
        saturatedSum(attackHandlerComp_->getCurrentAmmunition(), attackHandlerComp_->getAmmoPerSupply()));
  }
  if (supplyComp_) {
    supplyComp_->increaseSupplyLoad(getRessourcesPerPackage());
  }
  if (airplaneComp_) {
    airplaneComp_->fillTurnsLeft();
    airplaneComp_->resetWarnings();
  }
}

// Sets every resource straight to its maximum without reading the amounts per package.
void Unit::performInstantSupplyFill() {
  setCurrentHealth(getMaxHealth(), false);
  if (consumesFuel()) {
    setCurrentFuel(getMaxFuel());
  }
  if (attackHandlerComp_) {
    attackHandlerComp_->fillAmmunition();
  }
  if (supplyComp_) {
    supplyComp_->fillSupplyLoad();
  }
  if (airplaneComp_) {
    airplaneComp_->fillTurnsLeft();
    airplaneComp_->resetWarnings();
  }
}

// Keeps the current weapon when there is no target or when it has some strength against the
// target's category; otherwise the handler picks the best one. Null means the unit has no active
// attack handler.
AttackComponent* Unit::getCombatComp(Unit* target) const {
  if (!attackHandlerComp_ || !attackHandlerComp_->IsActivated()) {
    return nullptr;
  }
  AttackComponent* current = attackHandlerComp_->getCurrentAttackComp();
  if (current && !target) {
    return current;
  }
  if (current && target && current->getStrongAgainst(target->getCategory()) > 0.0f) {
    return current;
  }
  return attackHandlerComp_->getBestAttackCompForTarget(target, -1);
}

bool Unit::checkForAlert() const {
  // The null test keeps an ownerless unit from matching when there is no watching player either.
  if (!player_ || player_ != contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER)) {
    return false;
  }
  // The maximum is tested too, so a unit that carries no ammunition at all raises no alert.
  if (attackHandlerComp_ && attackHandlerComp_->getCurrentAmmunition() <= 1 &&
      attackHandlerComp_->getMaxAmmunition() >= 1) {
    return true;
  }
  if (supplyComp_ && supplyComp_->getCurrentSupplyLoad() < 2) {
    return true;
  }
  // Fuel alerts at a fifth of the maximum or less: with a maximum of 50, at 10 and below.
  if (consumesFuel() && static_cast<float>(getMaxFuel()) * 0.2f >= static_cast<float>(currentFuel_)) {
    return true;
  }
  return airplaneComp_ && !airplaneComp_->isLanded() && airplaneComp_->getTurnsLeft() == 0;
}

// One resource below its maximum is enough. The unit's own supply load counts only if the caller
// asks for it.
bool Unit::checkForSupplyAvailability(bool withSupplyLoad) const {
  if (attackHandlerComp_ && attackHandlerComp_->getCurrentAmmunition() < attackHandlerComp_->getMaxAmmunition()) {
    return true;
  }
  if (consumesFuel() && currentFuel_ < getMaxFuel()) {
    return true;
  }
  if (withSupplyLoad && supplyComp_ && supplyComp_->getCurrentSupplyLoad() < supplyComp_->getMaxSupplyLoad()) {
    return true;
  }
  if (airplaneComp_ && airplaneComp_->getTurnsLeft() < airplaneComp_->getMaxTurns()) {
    return true;
  }
  return currentHealth_ < getMaxHealth();
}

// Despite the name, units of the same player count unless skipOwn is set. Barriers and this unit
// itself do not count.
bool Unit::enemyUnitOnTiles(std::vector<HexTile*> tiles, bool skipOwn, bool skipAircraft, bool skipCapturable) const {
  for (HexTile* tile : tiles) {
    if (!tile) {
      continue;
    }
    for (const std::vector<Unit*>& units : {tile->getUnits(), tile->getUnitsOccupyingTile(), tile->getObjectUnits()}) {
      for (Unit* other : units) {
        if (!other || other == this || (skipOwn && other->getPlayer() == player_) ||
            (skipAircraft && other->getAirplaneComp()) || (skipCapturable && other->getIsCapturable())) {
          continue;
        }
        if (other->getCategoryString() != kBarrierCategory) {
          return true;
        }
      }
    }
  }
  return false;
}

// Reads the sight range tiles from the context and does not compute them, so they must have been
// stored there before; otherwise the result is empty.
std::vector<Unit*> Unit::calculateEnemyUnitsInSightRange() const {
  std::vector<Unit*> enemies;
  Context* context = getContext();
  auto* tiles = context ? dynamic_cast<cocos2d::__Array*>(context->get(Context::CONTEXT_KEY_UNIT_SIGHTRANGE)) : nullptr;
  if (!tiles) {
    return enemies;
  }
  for (cocos2d::Ref* entry : *tiles) {
    auto* tile = dynamic_cast<HexTile*>(entry);
    if (!tile) {
      continue;
    }
    for (const std::vector<Unit*>& units : {tile->getUnits(), tile->getUnitsOccupyingTile(), tile->getObjectUnits()}) {
      for (Unit* other : units) {
        // A unit can be listed on several tiles or in several lists of one tile, so it is added
        // only if it is not there yet.
        if (other && other->getPlayer() != player_ &&
            std::find(enemies.begin(), enemies.end(), other) == enemies.end()) {
          enemies.push_back(other);
        }
      }
    }
  }
  return enemies;
}
