/*
 * Keeps the list of switch links and carries out the switch itself: the old unit's values are
 * stored, it leaves its tile and the unit list, and a new unit is created under the same id and
 * given its values. Links are found by unit id and the template that was left, which lets a later
 * return to that template find the stored values. The order of steps in a switch matters, because
 * the old unit must be out of the way before the new one is made, yet stay alive until its values
 * are copied and the events sent. During a replay no links are added and the start event and
 * follow-up tasks are left out, but the transformed and destroyed events are still sent.
 */
#include "gameobjects/system/SwitchManager.h"

#include <algorithm>

#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/TransformMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/SwitchLinkSection.h"
#include "gameobjects/system/SwitchUnitCarry.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"

namespace {

bool replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

// Files the values under the template being left. A unit without an attack or supply component
// leaves any earlier entry of that kind untouched.
void storeLeavingValues(SwitchUnit& stored, Unit* unit, int templateId) {
  stored.fuelByTemplate[templateId] = unit->getCurrentFuel();
  stored.healthByTemplate[templateId] = unit->getCurrentHealth();
  if (AttackHandlerComponent* attack = unit->getAttackHandlerComp()) {
    stored.ammunitionByTemplate[templateId] = attack->getCurrentAmmunition();
  }
  if (SupplyComponent* supply = unit->getSupplyComp()) {
    stored.supplyByTemplate[templateId] = supply->getCurrentSupplyLoad();
  }
}

// A null result means there is no link to restore from, which carriedValue answers with false in
// the modes that use stored values.
const std::map<int, int>* storedMap(const SwitchUnit* stored, std::map<int, int> SwitchUnit::*values) {
  return stored ? &(stored->*values) : nullptr;
}

void carryValues(const SwitchUnit& record, Unit* oldUnit, Unit* newUnit, const SwitchUnit* stored) {
  const int target = newUnit->getTemplateID();
  int value = 0;
  // Mode 1 copies the number and mode 2 keeps the share, rounded down: 10 of 30 health becomes 33
  // of 100. Modes 0 and -1 take the value stored for the target template. On false the new unit
  // keeps the health it was created with.
  if (switchcarry::carriedValue(record.carryMode, oldUnit->getCurrentHealth(), oldUnit->getMaxHealth(),
                                newUnit->getMaxHealth(), storedMap(stored, &SwitchUnit::healthByTemplate), target, true,
                                value)) {
    newUnit->setCurrentHealth(value, false);
  }
  if (AttackHandlerComponent* attack = newUnit->getAttackHandlerComp()) {
    const AttackHandlerComponent* oldAttack = oldUnit->getAttackHandlerComp();
    // Without an old attack component, modes 1 and 2 report false, so the zeros passed here never
    // become the new ammunition. Stored ammunition can still be restored.
    if (switchcarry::carriedValue(record.carryMode, oldAttack ? oldAttack->getCurrentAmmunition() : 0,
                                  oldAttack ? oldAttack->getMaxAmmunition() : 0, attack->getMaxAmmunition(),
                                  storedMap(stored, &SwitchUnit::ammunitionByTemplate), target, oldAttack != nullptr,
                                  value)) {
      attack->setCurrentAmmunition(value);
    }
  }
  // Fuel, like the supply load below, does not follow the carry mode: it comes back only if a
  // value was stored for the target template.
  if (stored) {
    const auto fuel = stored->fuelByTemplate.find(target);
    if (fuel != stored->fuelByTemplate.end()) newUnit->setCurrentFuel(fuel->second);
  }
  if (oldUnit->getIsFortified() && newUnit->getCanFortify(true)) {
    newUnit->scheduleTask(TaskData(TASK_FORTIFY_AFTER_SWITCH));
  }
  if (SupplyComponent* supply = newUnit->getSupplyComp(); supply && stored) {
    const auto load = stored->supplyByTemplate.find(target);
    if (load != stored->supplyByTemplate.end()) supply->setCurrentSupplyLoad(load->second, false);
  }
}

}  // namespace

SwitchManager* SwitchManager::sharedInstance() {
  static SwitchManager* instance = new SwitchManager();
  return instance;
}

bool SwitchManager::addUnit(const SwitchUnit& record) {
  if (replaying()) return false;
  records_.erase(
      std::remove_if(records_.begin(), records_.end(), [&](const SwitchUnit& r) { return r.unitId == record.unitId; }),
      records_.end());
  records_.push_back(record);
  // The list can outlive the unit and holds no reference to it, so the pointer is not kept.
  records_.back().unit = nullptr;
  return true;
}

bool SwitchManager::alreadyAdded(int unitId) const {
  return std::any_of(records_.begin(), records_.end(), [&](const SwitchUnit& r) { return r.unitId == unitId; });
}

std::vector<SwitchUnit*> SwitchManager::getUnitsForUnitID(int unitId) {
  std::vector<SwitchUnit*> out;
  for (SwitchUnit& record : records_) {
    if (record.unitId == unitId) out.push_back(&record);
  }
  return out;
}

SwitchUnit* SwitchManager::getSwitchUnit(int unitId, int templateId) {
  for (SwitchUnit& record : records_) {
    if (record.unitId == unitId && record.templateId == templateId) return &record;
  }
  return nullptr;
}

void SwitchManager::switchUnit(const SwitchUnit* given) {
  if (!given) return;
  // The old unit's components go during the switch, and the record may belong to one of them.
  const SwitchUnit record = *given;
  Unit* oldUnit = Unit::getUnitByID(record.unitId);
  if (!oldUnit) {
    cocos2d::log("SwitchManager: no unit with id %d to switch", record.unitId);
    return;
  }
  // From here on, both ways out must lower the block count and release the old unit again.
  dunefront::Utility::incrementBlockCount();
  // Keeps the unit alive after the tile and the unit list let go of it, as its values and the
  // event messages still need it.
  oldUnit->retain();
  const int oldTemplate = oldUnit->getTemplateID();
  // The values go into the listed link, not into the local copy, so that a later switch can find
  // them.
  if (SwitchUnit* stored = getSwitchUnit(record.unitId, record.templateId)) {
    storeLeavingValues(*stored, oldUnit, record.templateId);
  }
  if (record.unit && record.unit->getIsSelected()) record.unit->scheduleTask(TaskData(TASK_TAP, 0));
  if (!replaying()) {
    send(TransformMessage(EVENT_SWITCH_STARTED, oldTemplate, record.targetTemplateId, record.switchIndex, record.x,
                          record.y, record.unitId, oldUnit));
  }
  // The tile is remembered because a failed creation puts the old unit back on it. Tile and list
  // entry are freed first, since the new unit takes over the same id.
  HexTile* tile = oldUnit->getCurrentTile();
  if (tile) tile->removeUnit(oldUnit);
  Unit::nullUnitInUnitList(record.unitId);

  Unit* newUnit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      record.unitId, record.targetTemplateId, record.playerIndex, record.x, record.y, record.squadId, -1, -1);
  if (!newUnit) {
    cocos2d::log("SwitchManager: unit %d cannot become template %d; it stays as it was", record.unitId,
                 record.targetTemplateId);
    if (tile) tile->addUnit(oldUnit);
    Unit::addUnitToUnitList(oldUnit, record.unitId);
    // Whoever waits for the switch to end hears of it even though nothing changed.
    send(UnitMessage(EVENT_UNIT_TRANSFORMED, record.switchIndex, record.unitId, oldUnit));
    oldUnit->release();
    dunefront::Utility::decrementBlockCount();
    return;
  }
  // Scheduled only once the new unit exists; before that, the old unit may still have to be
  // restored.
  oldUnit->scheduleTask(TaskData(TASK_UNIT_DESTROYED, 0));

  // The lookup uses the new template. If unit 7 left template 5 earlier, its values lie in the
  // link (7, 5) under key 5, and a switch back to 5 finds them there. Without such a link, only
  // modes 1 and 2 can carry values over.
  carryValues(record, oldUnit, newUnit, getSwitchUnit(newUnit->getID(), newUnit->getTemplateID()));
  for (int i = 0; i < newUnit->getSwitchCompCount(); ++i) newUnit->getSwitchComp(i)->setAllowedState(1);

  send(UnitMessage(EVENT_UNIT_TRANSFORMED, record.switchIndex, record.unitId, newUnit));
  // The first argument 1 keeps the unit-destroyed triggers of missions quiet.
  send(UnitMessage(EVENT_UNIT_DESTROYED, 1, 0, oldUnit));
  if (!newUnit->getIsSelected() && !replaying() && !dunefront::Utility::profilePlayerWatching()) {
    newUnit->scheduleTask(TaskData(TASK_TAP, 0));
  }
  send(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 0, 0, newUnit));
  newUnit->setAlternativeName(record.unitName);
  if (!replaying()) newUnit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  oldUnit->release();
  dunefront::Utility::decrementBlockCount();
}

void SwitchManager::saveList(DataOutputStream* out) const {
  if (out) SwitchLinkSection::write(records_, *out);
}

bool SwitchManager::loadList(DataInputStream* in) {
  // SwitchLinkSection::read empties its target before checking anything, so passing records_
  // directly would lose the current links on a refusal.
  std::vector<SwitchUnit> read;
  if (!in || !SwitchLinkSection::read(*in, read)) return false;
  // Appended without the replacement by unit id that addUnit does; where id and template are
  // equal, getSwitchUnit returns the earlier record.
  for (SwitchUnit& record : read) records_.push_back(std::move(record));
  equipLoadedUnits();
  return true;
}

// The units must already be in the unit list when this runs. A link whose unit is not found stays
// listed but gets no component.
void SwitchManager::equipLoadedUnits() {
  for (const SwitchUnit& record : records_) {
    Unit* unit = Unit::getUnitByID(record.unitId);
    // A unit that still has, or is back at, the template it left needs no way back. For a link
    // from 5 to 9, a unit now at 9 gets the component and a unit at 5 is skipped.
    if (!unit || unit->getTemplateID() == record.templateId) continue;
    SwitchComponent* component =
        SwitchComponent::createSwitchComponent(unit, record, 0, "switch", unit->getSwitchCompCount());
    if (!component) continue;
    unit->addSwitchComp(component);
    unit->addObjectComponent(component);
  }
}
