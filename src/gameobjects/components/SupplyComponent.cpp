/*
 * Keeps a unit's supply stock and decides which other units it can serve. Setup reads the
 * template's supply records for the capacity and airplane ability; later queries go back to a
 * record by index. checkForSupplyAvailability joins the parts: it checks owner and landing state,
 * then asks of each record whether its supplier accepts the target and whether the target lacks
 * something that record provides. The unit points back to this component, a link made at setup and
 * cut on removal.
 */
#include "gameobjects/components/SupplyComponent.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

// Sums are formed in 64 bits and limited here, so adding 10 to a load of INT32_MAX gives INT32_MAX
// instead of overflowing.
int clampToInt(int64_t value) {
  return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(value, INT32_MAX)));
}

}  // namespace

// The result is autoreleased, so a caller that wants to keep it must retain it or hand it to an
// owner that does. On failure the unit has not been linked yet, which is why the component can
// simply be deleted.
SupplyComponent* SupplyComponent::createSupplyComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = new SupplyComponent();
  if (!component->initSupplyComponentForUnit(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

SupplyComponent::SupplyComponent() { setType(COMPONENT_TYPE_SUPPLY); }

// The owner is not touched here: an attached store was removed with its unit, and one never
// attached may outlive the unit it was made for.
SupplyComponent::~SupplyComponent() { landingTiles_.clear(); }

bool SupplyComponent::initSupplyComponentForUnit(Unit* unit, int priority, const char* name) {
  if (!ObjectComponent::initForObject(unit, priority, name, 0) || !unit) return false;
  unit_ = unit;
  unit->setSupplyComp(this);
  const dunefront::UnitData* data = unit->getUnitData();
  if (data) {
    recordCount_ = static_cast<int>(data->supplyData.size());
    for (const dunefront::SupplyUnitData& entry : data->supplyData) {
      // Capacity is the largest single record, not the sum: records of 40 and 60 give 60.
      maxSupplyLoad_ = std::max(maxSupplyLoad_, entry.maxSupplyLoad);
      if (entry.canSupplyAirplanes) canSupplyAirplanes_ = true;
    }
  }
  enableComponent();
  return true;
}

bool SupplyComponent::initForObject(GameObject* owner, int priority, const char* name, int) {
  return initSupplyComponentForUnit(dynamic_cast<Unit*>(owner), priority, name);
}

void SupplyComponent::enableComponent() {
  if (IsActivated()) return;
  ObjectComponent::enableComponent();
}

void SupplyComponent::disableComponent() {
  if (!IsActivated()) return;
  ObjectComponent::disableComponent();
}

void SupplyComponent::removeThisComponent() {
  landingTiles_.clear();
  // Once removed the owner may be gone: only the first call looks at it.
  if (!unit_) return;
  auto* unit = dynamic_cast<Unit*>(getOwner());
  // The unit may have been given another store since, and that link must survive.
  if (unit && unit->getSupplyComp() == this) unit->setSupplyComp(nullptr);
  unit_ = nullptr;
}

// Limits the load to between 0 and the capacity. When stock stands for health, a call that is not
// silent also sets the unit's health to the same share, rounded down: 30 of 40 with a maximum
// health of 10 gives 7.
void SupplyComponent::setCurrentSupplyLoad(int load, bool silent) {
  load = std::min(load, maxSupplyLoad_);
  currentSupplyLoad_ = load > 0 ? load : 0;
  if (silent || !suppliesEqualsHealth_ || maxSupplyLoad_ <= 0 || !unit_) return;
  const float share = static_cast<float>(currentSupplyLoad_) / static_cast<float>(maxSupplyLoad_);
  unit_->setCurrentHealth(static_cast<int>(share * static_cast<float>(unit_->getMaxHealth())), true);
}

void SupplyComponent::increaseSupplyLoad(int n) {
  setCurrentSupplyLoad(clampToInt(static_cast<int64_t>(currentSupplyLoad_) + n), false);
}

void SupplyComponent::reduceSupplyLoad(int n) {
  setCurrentSupplyLoad(clampToInt(static_cast<int64_t>(currentSupplyLoad_) - n), false);
}

const dunefront::SupplyUnitData* SupplyComponent::record(int index) const {
  return templateRecord(unit_, &dunefront::UnitData::supplyData, index);
}

int SupplyComponent::packages(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data ? data->packages : 0;
}

bool SupplyComponent::getCanSupplyAirplanes(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data && data->canSupplyAirplanes;
}

bool SupplyComponent::getCanSupplyAmmo(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data && data->canSupplyAmmo;
}

bool SupplyComponent::getCanSupplyFuel(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data && data->canSupplyFuel;
}

bool SupplyComponent::getCanSupplyHealth(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data && data->canSupplyHealth;
}

bool SupplyComponent::getCanSupplyRessources(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data && data->canSupplyRessources;
}

int SupplyComponent::getSupplyRange(int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  return data ? data->supplyRange : 0;
}

// Record i works through the component named "supplier" plus i, such as "supplier0", which must
// exist and be active. An empty template list accepts every template.
bool SupplyComponent::canSupplyUnitWithComponent(int templateId, int index) const {
  const dunefront::SupplyUnitData* data = record(index);
  if (!data || !unit_) return false;
  auto* supplier = dynamic_cast<UnitSupplier*>(unit_->getObjectComponent("supplier" + std::to_string(index)));
  if (!supplier || !supplier->IsActivated()) return false;
  const std::vector<int>& allowed = data->suppliableTemplates;
  return allowed.empty() || std::find(allowed.begin(), allowed.end(), templateId) != allowed.end();
}

bool SupplyComponent::canSupplyUnit(int templateId) const {
  for (int i = 0; i < recordCount_; ++i) {
    if (canSupplyUnitWithComponent(templateId, i)) return true;
  }
  return false;
}

// Health, ammunition, fuel and resources need a nonzero package count, so a negative count passes
// too. Airplane turns do not depend on packages, and a base refills a store that is not full even
// when the record offers no resources.
bool SupplyComponent::recordFindsNeed(const dunefront::SupplyUnitData& data, Unit* target) const {
  const bool hasPackages = data.packages != 0;
  const bool health = target->getCurrentHealth() < target->getMaxHealth() && hasPackages && data.canSupplyHealth;
  const AttackHandlerComponent* weapons = target->getAttackHandlerComp();
  const bool ammo =
      weapons && weapons->getCurrentAmmunition() < weapons->getMaxAmmunition() && hasPackages && data.canSupplyAmmo;
  const bool fuel =
      target->consumesFuel() && target->getCurrentFuel() < target->getMaxFuel() && hasPackages && data.canSupplyFuel;
  const SupplyComponent* store = target->getSupplyComp();
  const bool storeNotFull = store && store->getCurrentSupplyLoad() < store->getMaxSupplyLoad();
  const bool resources = storeNotFull && hasPackages && data.canSupplyRessources;
  // A base hands its stock over in bulk, whatever the record says.
  const bool baseRefill = unit_->isBase() && storeNotFull;
  const AirplaneComponent* plane = target->getAirplaneComp();
  const bool turns = plane && plane->getTurnsLeft() < plane->getMaxTurns() && data.canSupplyAirplanes;
  return health || ammo || fuel || resources || baseRefill || turns;
}

// Serves only units of the same player. A unit without an airplane component counts as grounded,
// and one matching record is enough.
bool SupplyComponent::checkForSupplyAvailability(Unit* target) const {
  if (!target || !unit_ || target->getPlayer() != unit_->getPlayer()) return false;
  // An airplane in the air is never served, whatever it lacks.
  const AirplaneComponent* plane = target->getAirplaneComp();
  const bool grounded = !plane || plane->isLanded();
  if (!grounded) return false;
  for (int i = 0; i < recordCount_; ++i) {
    if (!canSupplyUnitWithComponent(target->getTemplateID(), i)) continue;
    // The record can be dereferenced because canSupplyUnitWithComponent has already refused an
    // index without one.
    if (recordFindsNeed(*record(i), target)) return true;
  }
  return false;
}
