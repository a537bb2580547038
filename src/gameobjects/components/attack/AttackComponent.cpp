/*
 * Reads a weapon's values from its template's shared record and keeps what the weapon holds
 * itself: impact skeletons, delays copied at start-up and the units it may target. initForObject
 * fixes the order: find the unit, register the tasks, join the weapon handler, copy the record's
 * delays, then call the initComponent hook. The value getters go through getCombatData on each
 * call and so follow later changes to the record, while the copied delays and skeletons do not.
 * Skeletons and targets are reference counted, and the destructor gives back what the loader and
 * setters took.
 */
#include "gameobjects/components/attack/AttackComponent.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "gamedata/UnitData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "util/ResourceManager.h"

namespace {

// What the weapon answers itself; everything else reaches it through the weapon handler.
constexpr TaskIdentifier kWeaponTasks[] = {OBJECT_TASK_SKIP,
                                           OBJECT_TASK_CHANGE_VALUES,
                                           TASK_FOG_UPDATED_BY_SIGHT,
                                           OBJECT_TASK_OBJECT_UNSELECTED,
                                           TASK_AIRPLANE_LAND,
                                           OBJECT_TASK_MOVEMENT_STARTED,
                                           OBJECT_TASK_CLEAR_LAST_TARGET,
                                           TASK_FORTIFY_CYCLE_END,
                                           TASK_IMPACT_ANIMATION_FINISHED,
                                           TASK_MINE_DISARMED};

spine::CCSpineSkeletonData* findSkeleton(const std::string& path) {
  return velmora::ResourceManager::sharedInstance()->findSpineSkeleton(path, "");
}

}  // namespace

AttackComponent::~AttackComponent() {
  for (auto& entry : impactSkeletons_) entry.second->release();
  if (defaultImpactSkeleton_) defaultImpactSkeleton_->release();
  for (Unit* target : availableTargets_) target->release();
  if (markedTarget_) markedTarget_->release();
}

// The directory is cut off first, so a dot in a folder name is not taken for the extension:
// "fx.old/hit" gives "hit". Only the last dot ends the name, so "fx/tank.hit.json" gives
// "tank.hit".
std::string AttackComponent::animationNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool AttackComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  enableComponent();
  // Joining needs unit_ and the unit-data index in place, because addAttackComp reads the record
  // at once to set the ammunition and attack counters.
  if (AttackHandlerComponent* handler = unit_->getAttackHandlerComp()) handler->addAttackComp(this);
  if (const dunefront::CombatUnitData* record = getCombatData()) {
    loadImpactSkeletons(*record);
    postDefaultImpactSoundDelay_ = record->postDefaultImpactSoundDelay;
    delayDefaultCounterAttack_ = record->delayDefaultCounterAttack;
    // The record carries neither a fire delay nor a post-animation delay: both stay 0.
  }
  // Runs last so that an attack class overriding the hook finds the skeletons and delays already
  // loaded.
  initComponent();
  return true;
}

void AttackComponent::loadImpactSkeletons(const dunefront::CombatUnitData& record) {
  if (!record.defaultImpactSkeleton.empty()) {
    // The name is kept even if the skeleton is not found, so a filled name does not prove a loaded
    // skeleton. The per-category names below are stored only together with their skeleton.
    defaultImpactName_ = animationNameOf(record.defaultImpactSkeleton);
    defaultImpactSkeleton_ = findSkeleton(record.defaultImpactSkeleton);
    if (defaultImpactSkeleton_) defaultImpactSkeleton_->retain();
  }
  // Collecting the keys in a set handles each category once. Entries A, B, A give two passes, so
  // A's skeleton is retained once, matching the single release in the destructor.
  std::set<std::string> keys;
  for (const dunefront::ImpactEntry& entry : record.impacts) keys.insert(entry.key);
  for (const std::string& key : keys) {
    // A key listed twice keeps its later entry.
    const dunefront::ImpactEntry* entry = record.findImpact(key);
    // Delays are stored before the skeleton checks, so the delay maps can hold categories that the
    // skeleton maps lack.
    postImpactSoundDelay_[key] = entry->postImpactSoundDelay;
    delayCounterAttack_[key] = entry->counterAttackDelay;
    if (entry->skeletonFile.empty()) continue;
    spine::CCSpineSkeletonData* skeleton = findSkeleton(entry->skeletonFile);
    if (!skeleton) continue;
    skeleton->retain();
    impactSkeletons_[key] = skeleton;
    impactNames_[key] = animationNameOf(entry->skeletonFile);
  }
}

void AttackComponent::enableComponent() {
  // The guard lets both initForObject and the handler's enableComponent call this without
  // registering the tasks twice.
  if (IsActivated() || !getOwner()) return;
  for (TaskIdentifier task : kWeaponTasks) getOwner()->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void AttackComponent::disableComponent() {
  if (!IsActivated() || !getOwner()) return;
  getOwner()->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

// Looks the record up anew on each call, and callers must be ready for null. The flag is mutable
// so that this const lookup can log a missing record once instead of on each getter call.
const dunefront::CombatUnitData* AttackComponent::getCombatData() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::combatData, getUnitDataIndex());
  if (!record && !missingRecordLogged_) {
    missingRecordLogged_ = true;
    cocos2d::log("Weapon: template %d has no weapon record %d", unit_ ? unit_->getTemplateID() : -1,
                 getUnitDataIndex());
  }
  return record;
}

// Without a record both range getters give 0, so the handler's reach test admits the weapon only
// at distance 0.
int AttackComponent::getFiringRange() const {
  const auto* record = getCombatData();
  return record ? record->firingRange : 0;
}

int AttackComponent::getMinFiringRange() const {
  const auto* record = getCombatData();
  return record ? record->minFiringRange : 0;
}

int AttackComponent::getConeDir() const {
  const auto* record = getCombatData();
  return record ? record->coneDir : 0;
}

int AttackComponent::getDamage() const {
  const auto* record = getCombatData();
  return record ? record->damage : 0;
}

float AttackComponent::getStrongAgainst(int category) const {
  const auto* record = getCombatData();
  return record ? record->getStrongAgainst(category) : 0.0f;
}

bool AttackComponent::getHasDirectFiring() const {
  const auto* record = getCombatData();
  return record && record->hasDirectFiring;
}

bool AttackComponent::getHasAutoFire() const {
  const auto* record = getCombatData();
  return record && record->hasAutoFire;
}

int AttackComponent::getAttackAnimationOffsetX() const {
  const auto* record = getCombatData();
  return record ? record->attackAnimationOffsetX : 0;
}

int AttackComponent::getAttackAnimationOffsetY() const {
  const auto* record = getCombatData();
  return record ? record->attackAnimationOffsetY : 0;
}

int AttackComponent::getAttackAnimationRotation() const {
  const auto* record = getCombatData();
  return record ? record->attackAnimationRotation : 0;
}

bool AttackComponent::getAttackAnimationBelowObject() const {
  const auto* record = getCombatData();
  return record && record->attackAnimationBelowObject;
}

std::string AttackComponent::getAttackAnimation() const {
  const auto* record = getCombatData();
  return record ? record->attackAnimation : std::string();
}

std::string AttackComponent::getAttackSound() const {
  const auto* record = getCombatData();
  return record ? record->attackSound : std::string();
}

float AttackComponent::getAttackDurationMax() const {
  const auto* record = getCombatData();
  return record ? record->attackDuration : 0.0f;
}

float AttackComponent::getAttackDurationMin() const { return getAttackDurationMax(); }

int AttackComponent::getDamageRandomizationMax() const {
  const auto* record = getCombatData();
  return record ? record->damageRandomizationMax : 0;
}

int AttackComponent::getDamageRandomizationMin() const {
  const auto* record = getCombatData();
  return record ? record->damageRandomizationMin : 0;
}

int AttackComponent::getImpactExplosionCount() const {
  const auto* record = getCombatData();
  return record ? record->impactExplosionCount : 0;
}

bool AttackComponent::getBunkerClearAtAttack() const {
  const auto* record = getCombatData();
  return record && record->bunkerClearAtAttack;
}

// The handler asks this when a weapon is added and again when it is removed to keep its count of
// area weapons, so the answer must not change in between.
bool AttackComponent::IsAoeAttack() const {
  const auto* record = getCombatData();
  return record && record->isAoeAttack;
}

float AttackComponent::getAoeDmgMultiplier() const {
  const auto* record = getCombatData();
  return record ? record->aoeDmgMultiplier : 0.0f;
}

std::string AttackComponent::getAoeImpactAnimation() const {
  const auto* record = getCombatData();
  return record ? record->aoeImpactAnimation : std::string();
}

std::string AttackComponent::getAoeWaterImpactAnimation() const {
  const auto* record = getCombatData();
  return record ? record->aoeWaterImpactAnimation : std::string();
}

std::string AttackComponent::getImpactSound(const std::string& category) const {
  const auto* record = getCombatData();
  const dunefront::ImpactEntry* entry = record ? record->findImpact(category) : nullptr;
  // The record has no default impact sound.
  return entry ? entry->sound : std::string();
}

// With a minimum of 2, a range of 2 is refused because 2 >= 2, and 3 is stored.
void AttackComponent::setFiringRange(int range) {
  if (!getCombatData() || !unit_) return;
  // The template table is shared and lives for the run; the change is meant for all its units.
  auto* data = const_cast<dunefront::UnitData*>(unit_->getUnitData());
  // operator[] checks no bounds; the index relies on the getCombatData test above having found a
  // record.
  dunefront::CombatUnitData& record = data->combatData[static_cast<size_t>(getUnitDataIndex())];
  if (record.minFiringRange >= range) return;
  record.firingRange = range;
}

bool AttackComponent::isAvailableTarget(Unit* unit) const {
  return std::find(availableTargets_.begin(), availableTargets_.end(), unit) != availableTargets_.end();
}

// Retains the new list before releasing the old one, so a unit in both, held only by the list,
// goes from 1 to 2 and back to 1 instead of being destroyed at 0. A unit listed twice is retained
// and released twice. Entries must not be null.
void AttackComponent::setAvailableTargets(const std::vector<Unit*>& targets) {
  for (Unit* target : targets) target->retain();
  for (Unit* target : availableTargets_) target->release();
  availableTargets_ = targets;
}

// The new target is retained first, so marking the same unit again cannot drop its last reference
// in between.
void AttackComponent::setMarkedTarget(Unit* target) {
  if (target) target->retain();
  if (markedTarget_) markedTarget_->release();
  markedTarget_ = target;
}
