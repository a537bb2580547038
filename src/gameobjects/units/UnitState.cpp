/*
 * Answers questions about a unit by combining its template record, looked up by template id, with
 * the unit's own changing state, and changes that state within limits. Template getters fall back
 * to a zero, false or empty value when there is no record, so callers need no check of their own.
 * Losses of health, fuel and action points pass through one clamping helper, and a change of
 * health can also rewrite the supply load. The refill methods end by scheduling a change-values
 * task. Units held by the transport component feed into the answers on gold, sight and occupation.
 */
#include <algorithm>
#include <cstdint>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

using dunefront::UnitData;

namespace {

// current - n without wrapping: a huge n must never turn a loss into a gain.
int clampedDifference(int current, int n, int lo, int hi) {
  // Widening to 64 bits first keeps the subtraction exact: current 5 and n = -2147483648 give
  // 2147483653, which hi then cuts back into the int range.
  const int64_t value = static_cast<int64_t>(current) - static_cast<int64_t>(n);
  // An upper bound below the lower one collapses onto it, so bounds 0 and -3 give 0 whatever the
  // value.
  if (hi < lo) {
    hi = lo;
  }
  return static_cast<int>(std::max<int64_t>(lo, std::min<int64_t>(value, hi)));
}

}  // namespace

const UnitData* Unit::getUnitData() const { return UnitData::get(templateId_); }

// Movement values come from the first movement record alone. Null means no template or no movement
// record, and fadeIn also takes it as the sign of a static unit.
const dunefront::MovementUnitData* Unit::firstMovement() const {
  const UnitData* data = getUnitData();
  return data && !data->movementData.empty() ? &data->movementData.front() : nullptr;
}

// Writes both owner fields, so after this call the previous owner equals the current one and an
// earlier owner can no longer be read from them.
void Unit::setPlayer(Player* player) {
  player_ = player;
  previousPlayer_ = player;
}

std::string Unit::getUnitName() const {
  if (!alternativeName_.empty()) {
    return alternativeName_;
  }
  const UnitData* data = getUnitData();
  return data ? data->name : std::string();
}

// Drops at most one occurrence: removing 4 from 4, 7, 4 leaves 7, 4. An entry that is not listed
// changes nothing.
void Unit::removeReinforcementsFromRemovedList(int entry) {
  const auto it = std::find(removedReinforcements_.begin(), removedReinforcements_.end(), entry);
  if (it != removedReinforcements_.end()) {
    removedReinforcements_.erase(it);
  }
}

// Template lookups.
#define UNIT_TEMPLATE_VALUE(type, getter, expression)     \
  type Unit::getter() const {                             \
    const UnitData* data = getUnitData();                 \
    return data ? static_cast<type>(expression) : type(); \
  }

// Each line expands to a getter that looks the template up anew on every call. The three haptic
// getters here subtract 1 from the stored number, so a stored 0 comes out as -1, while a missing
// template yields 0.
UNIT_TEMPLATE_VALUE(int, getMaxActionPoints, data->maxActionPoints)
UNIT_TEMPLATE_VALUE(int, getMaxHealth, data->maxHealth)
UNIT_TEMPLATE_VALUE(float, getHealthDamageRatio, data->healthDamageRatio)
UNIT_TEMPLATE_VALUE(int, getCategory, data->category)
UNIT_TEMPLATE_VALUE(int, getRangeDmgType, data->rangeDmgType)
UNIT_TEMPLATE_VALUE(int, getRessourcesPerPackage, data->resourcesPerPackage)
UNIT_TEMPLATE_VALUE(int, getHealthPerPackage, data->healthPerPackage)
UNIT_TEMPLATE_VALUE(bool, getHasInstantSupply, data->hasInstantSupply)
UNIT_TEMPLATE_VALUE(int, getImpactSpotCount, data->impactSpots.size())
UNIT_TEMPLATE_VALUE(std::string, getRotationAnimation, data->rotationAnimation)
UNIT_TEMPLATE_VALUE(int, getFortifyOffsetX, data->fortifyOffsetX)
UNIT_TEMPLATE_VALUE(int, getFortifyOffsetY, data->fortifyOffsetY)
UNIT_TEMPLATE_VALUE(int, getTrenchifyOffsetFrontX, data->trenchifyOffsetFrontX)
UNIT_TEMPLATE_VALUE(int, getTrenchifyOffsetFrontY, data->trenchifyOffsetFrontY)
UNIT_TEMPLATE_VALUE(int, getTrenchifyOffsetBelowX, data->trenchifyOffsetBelowX)
UNIT_TEMPLATE_VALUE(int, getTrenchifyOffsetBelowY, data->trenchifyOffsetBelowY)
UNIT_TEMPLATE_VALUE(std::string, getTrenchifyImage, data->trenchifyImage)
UNIT_TEMPLATE_VALUE(bool, isBase, data->isBase)
UNIT_TEMPLATE_VALUE(bool, getCanCapture, data->canCapture)
UNIT_TEMPLATE_VALUE(bool, getIsCapturable, data->isCapturable)
UNIT_TEMPLATE_VALUE(bool, getIsOccupiable, data->isOccupiable)
UNIT_TEMPLATE_VALUE(bool, getCanOccupy, data->canOccupy)
UNIT_TEMPLATE_VALUE(bool, getCanTrenchify, data->canTrenchify)
UNIT_TEMPLATE_VALUE(bool, isATInfantry, data->isATInfantry)
UNIT_TEMPLATE_VALUE(bool, isIgnoreingSightBlock, data->ignoresSightBlocking)
UNIT_TEMPLATE_VALUE(int, getHapticEffectShoot, data->hapticEffectShoot - 1)
UNIT_TEMPLATE_VALUE(int, getHapticEffectImpact, data->hapticEffectImpact - 1)
UNIT_TEMPLATE_VALUE(int, getHapticEffectDeath, data->hapticEffectDeath - 1)

#undef UNIT_TEMPLATE_VALUE

bool Unit::getCanFortify(bool) const {
  const UnitData* data = getUnitData();
  return data && data->canFortify;
}

bool Unit::getCanCamouflage(bool) const {
  const UnitData* data = getUnitData();
  // Only the first camouflage record counts. Type 0 is a usable type here; a negative one means
  // the unit cannot camouflage.
  return data && !data->camouflageData.empty() && data->camouflageData.front().camouflageType >= 0;
}

bool Unit::getCanRunSilent() const {
  const UnitData* data = getUnitData();
  // Here 0 stands for none, unlike the camouflage type above, where 0 already counts as able.
  return data && !data->camouflageData.empty() && data->camouflageData.front().runningSilentType != 0;
}

std::string Unit::getCategoryString() const {
  const int category = getCategory();
  // The category is an index into a name table, so a number outside it is logged and gives an
  // empty name instead of a read past the end.
  if (category < 0 || category >= static_cast<int>(dunefront::sUnitCategories.size())) {
    cocos2d::log("Unit %d: category %d of template %d is not in the category table", id_, category, templateId_);
    return std::string();
  }
  return dunefront::sUnitCategories[static_cast<size_t>(category)];
}

const dunefront::AnimationUnitData* Unit::firstAnimation() const {
  const UnitData* data = getUnitData();
  // Shared by both flag offset getters, which turn the null into an offset of 0 after the log
  // line.
  if (!data || data->animationData.empty()) {
    cocos2d::log("Unit %d: template %d has no animation record for the flag offset", id_, templateId_);
    return nullptr;
  }
  return &data->animationData.front();
}

int Unit::getFlagOffsetX() const {
  const dunefront::AnimationUnitData* animation = firstAnimation();
  return animation ? animation->flagOffsetX : 0;
}

int Unit::getFlagOffsetY() const {
  const dunefront::AnimationUnitData* animation = firstAnimation();
  return animation ? animation->flagOffsetY : 0;
}

int Unit::getAttackMode() const {
  const UnitData* data = getUnitData();
  // Only the first weapon record is read. Mode 0 is also the fallback, so a result of 0 does not
  // prove that the unit has a weapon.
  if (!data || data->combatData.empty()) {
    cocos2d::log("Unit %d: template %d has no weapon record for the attack mode", id_, templateId_);
    return 0;
  }
  return data->combatData.front().attackMode;
}

int Unit::getHapticEffectMove() const {
  const dunefront::MovementUnitData* movement = firstMovement();
  // Shifted down by one like the other haptic values: a stored 3 gives 2, and a unit without a
  // movement record gives 0.
  return movement ? movement->hapticEffectMove - 1 : 0;
}

float Unit::getSpeed() const {
  const dunefront::MovementUnitData* movement = firstMovement();
  return movement ? movement->speed : 0.0f;
}

int Unit::getMaxFuel() const {
  const dunefront::MovementUnitData* movement = firstMovement();
  return movement ? movement->maxFuel : 0;
}

int Unit::getFuelPerSupply() const {
  const dunefront::MovementUnitData* movement = firstMovement();
  return movement ? movement->fuelPerSupply : 0;
}

// False without a movement record, so canMove does not hold back such a unit for an empty tank.
bool Unit::consumesFuel() const {
  const dunefront::MovementUnitData* movement = firstMovement();
  return movement && movement->consumesFuel;
}

int Unit::getMovementCost(int terrainCategory) const {
  const dunefront::MovementUnitData* movement = firstMovement();
  // The bounds are those of the tile category table, checked before the number reaches the
  // movement record. A result of -1 means that no cost could be looked up.
  if (!movement || terrainCategory < 0 || terrainCategory >= static_cast<int>(dunefront::sTileCategoryData.size())) {
    return -1;
  }
  return movement->getMovementCost(terrainCategory);
}

// State.

void Unit::fillActionPoints() { currentActionPoints_ = getMaxActionPoints(); }

void Unit::reduceActionPoints(int n) {
  // With INT32_MAX on top only the floor of 0 matters, and points above the template's maximum are
  // not cut. With 3 points left, n = 5 gives 0 and n = -2 gives 5.
  currentActionPoints_ = clampedDifference(currentActionPoints_, n, 0, INT32_MAX);
}

void Unit::setCurrentHealth(int health, bool fromSupply) {
  const int maxHealth = getMaxHealth();
  // Taking the minimum first and the maximum last makes 0 win even if the template's maximum were
  // negative.
  currentHealth_ = std::max(0, std::min(health, maxHealth));
  // Pass fromSupply as true to leave the supply load alone. Otherwise a component whose supplies
  // equal health has its load recomputed from the new health.
  if (fromSupply || !supplyComp_ || !supplyComp_->getSuppliesEqualsHealth()) {
    return;
  }
  int load = 0;
  // Guards the division; a maximum of 0 leaves the load at 0. The cast rounds down: 30 of 40
  // health with a maximum load of 10 gives 7.5, stored as 7.
  if (maxHealth > 0) {
    load = static_cast<int>(static_cast<float>(currentHealth_) / static_cast<float>(maxHealth) *
                            static_cast<float>(supplyComp_->getMaxSupplyLoad()));
  }
  supplyComp_->setCurrentSupplyLoad(load, true);
}

void Unit::reduceHealth(int n) {
  // Passing false lets damage lower a linked supply load as well. A negative n heals, but not
  // beyond the maximum.
  setCurrentHealth(clampedDifference(currentHealth_, n, 0, std::max(0, getMaxHealth())), false);
}

void Unit::fillHealth() { setCurrentHealth(getMaxHealth(), false); }

void Unit::setCurrentFuel(int fuel) {
  const int maxFuel = getMaxFuel();
  // A unit of an AI player gets a full tank whatever amount is passed, so reduceFuel does not
  // drain it either.
  if (player_ && player_->getIsAI()) {
    currentFuel_ = maxFuel;
    return;
  }
  currentFuel_ = std::max(0, std::min(fuel, maxFuel));
}

void Unit::reduceFuel(int n) { setCurrentFuel(clampedDifference(currentFuel_, n, 0, std::max(0, getMaxFuel()))); }

void Unit::fillFuel() { currentFuel_ = getMaxFuel(); }

bool Unit::getIsAttackable() const {
  const UnitData* data = getUnitData();
  // The unit's own flag and the template must both allow it; without a template the unit's flag
  // decides alone.
  return attackable_ && !(data && data->notAttackable);
}

bool Unit::getCanBeCaptured() const { return getIsCapturable() && canBeCaptured_; }

bool Unit::canMove() const {
  if (currentHealth_ <= 0 || isBase()) {
    return false;
  }
  // An empty tank stops only a unit that consumes fuel.
  return !(consumesFuel() && currentFuel_ <= 0);
}

void Unit::refillForNewTurn() {
  fillActionPoints();
  if (attackHandlerComp_) {
    attackHandlerComp_->fillNumAttacks();
  }
  if (isBase() && supplyComp_) {
    supplyComp_->setCurrentSupplyLoad(supplyComp_->getCurrentSupplyLoad(), false);
  }
  currentNumTransports_ = 0;
  canBeTransported_ = true;
  scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
}

// Gives the same action points and attacks as a new turn and resets the transport count, but
// leaves canBeTransported_ as it stands.
void Unit::refillAsUnloadedCargo() {
  currentNumTransports_ = 0;
  fillActionPoints();
  if (attackHandlerComp_) attackHandlerComp_->fillNumAttacks();
  scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
}

// Restores fuel, supplies and health; action points and attacks are left to the other two refills.
void Unit::refillEverything() {
  if (consumesFuel()) {
    currentFuel_ = getMaxFuel();
  }
  if (supplyComp_) {
    supplyComp_->fillSupplyLoad();
  }
  // Health comes after the supplies because a linked component has its load rewritten here; at
  // full health the ratio is 1, which gives the full load again.
  setCurrentHealth(getMaxHealth(), false);
  scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
}

int Unit::getCalculatedGoldDrop() const {
  int gold = alternateGoldDrop_;
  // A positive amount set on the unit replaces the template's; 0 or less means that none is set.
  if (gold <= 0) {
    const UnitData* data = getUnitData();
    gold = data ? data->goldDrop : 0;
  }
  if (transportComp_) {
    // Cargo adds its own drop, including what it carries itself: a carrier worth 50 with units
    // worth 20 and 10 aboard gives 80. The recursion relies on no unit being loaded, directly or
    // through others, into itself.
    for (Unit* cargo : transportComp_->getLoadedUnits()) {
      if (cargo) {
        gold += cargo->getCalculatedGoldDrop();
      }
    }
  }
  return gold;
}

int Unit::getSightRange() const {
  const UnitData* data = getUnitData();
  // A nest with someone inside sees as far as its first occupant; an empty one falls through to
  // its own template range.
  if (data && data->isMGNest && transportComp_ && !transportComp_->getLoadedUnits().empty() &&
      transportComp_->getLoadedUnits().front()) {
    return transportComp_->getLoadedUnits().front()->getSightRange();
  }
  const int sight = data ? data->sightRange : 0;
  // A landed plane sees one tile less, so a range of 5 becomes 4.
  if (airplaneComp_ && airplaneComp_->isLanded()) {
    return sight - 1;
  }
  return sight;
}

HexTile* Unit::getCurrentTile() const {
  // A unit without a map or with a negative coordinate has no tile, so callers must be ready for
  // null.
  if (!map_ || getMapPositionX() < 0 || getMapPositionY() < 0) {
    return nullptr;
  }
  return map_->getTile(getMapPositionX(), getMapPositionY());
}

Unit* Unit::getOccupiedBy() const {
  // Occupied means full: while the transport component still has space the answer is null, even
  // with a unit already aboard.
  if (!getIsOccupiable() || !transportComp_ || transportComp_->hasSpace() || transportComp_->getLoadedUnits().empty()) {
    return nullptr;
  }
  return transportComp_->getLoadedUnits().front();
}

void Unit::setTransportingUnit(Unit* carrier, bool) {
  transportingUnit_ = carrier;
  // Clearing the link with null leaves the HIDDEN_BY_TRANSPORT bit as it was. Lifting it takes a
  // separate call such as setIsHiddenBy, which also tries to fade the unit in.
  if (!carrier) {
    return;
  }
  addHiddenState(HIDDEN_BY_TRANSPORT);
  // The cast gives null when the carrier has no such component; the link and the hidden bit stay
  // in force, and only the carried sprite is left out.
  if (auto* transporter = dynamic_cast<UnitTransporter*>(carrier->getObjectComponent("transporter"))) {
    transporter->addTransportingSprite(this, 0.0f);
  }
}

void Unit::removeSwitchComp(SwitchComponent* c) {
  const auto it = std::find(switchComps_.begin(), switchComps_.end(), c);
  if (it != switchComps_.end()) {
    // Components behind the removed one move up, so an index used with getSwitchComp before may
    // now name another component.
    switchComps_.erase(it);
  }
}

SwitchComponent* Unit::getSwitchComp(int index) const {
  if (index < 0 || index >= static_cast<int>(switchComps_.size())) {
    return nullptr;
  }
  return switchComps_[static_cast<size_t>(index)];
}

// Found by name and then checked by type, so an absent component and one of another type both read
// as null.
UnitCamouflage* Unit::getCamoComp() const { return dynamic_cast<UnitCamouflage*>(getObjectComponent("camouflage")); }

BuilderComponent* Unit::getBuilderComp() const {
  return dynamic_cast<BuilderComponent*>(getObjectComponent("builder"));
}

void Unit::sortImpactSpots() {
  if (impactSpotsSorted_) {
    return;
  }
  // Set before the template lookup, so a lookup that fails is not tried again while the flag stays
  // set.
  impactSpotsSorted_ = true;
  const UnitData* data = getUnitData();
  if (!data) {
    return;
  }
  const cocos2d::Size& size = getContentSize();
  const cocos2d::Vec2& anchor = getAnchorPoint();
  // The offset moves the origin of the length comparison. With size 100 by 80 and anchor 0.5, 0.5
  // it is (50, 40): spot (5, 5) becomes (55, 45) and (-30, 0) becomes (20, 40), so the second
  // sorts first although it lies farther from the anchor.
  const cocos2d::Vec2 offset(size.width * anchor.x, size.height * anchor.y);
  impactSpots_.clear();
  for (const dunefront::ImpactSpot& spot : data->impactSpots) {
    impactSpots_.push_back(cocos2d::Vec2(spot.x, spot.y) + offset);
  }
  // Stable, so equal lengths keep the template's order in every build.
  std::stable_sort(impactSpots_.begin(), impactSpots_.end(), [](const cocos2d::Vec2& a, const cocos2d::Vec2& b) {
    // Squared lengths order the same way as lengths, so no square root is needed.
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  });
  // Takes the offset off again: the stored spots are back in template coordinates and only their
  // order has changed.
  for (cocos2d::Vec2& spot : impactSpots_) {
    spot = spot - offset;
  }
}
