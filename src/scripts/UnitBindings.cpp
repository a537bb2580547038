/*
 * Implements the functions behind the script table Unit and lists them in one row table for
 * registration. The class table or the unit sits at stack index 1, so arguments begin at index 2;
 * a function finds its unit or tile, forwards to it or to one of its components, and pushes a
 * result or returns kNoValue. A unit may lack a component: some functions then raise a script
 * error, others give a neutral answer or do nothing. Several setters also queue a task on the unit
 * that announces the changed values.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "scripts/ObjectBindings.h"

// Units as scripts see them. A value refers to its unit without owning it; once the unit is
// freed the value is void and every method raises its invalid-self error (see LuaObjects).
// The run functions raise before they build any C++ value.

namespace dunefront {
namespace {

// Since argSelf raises for a void value, the methods below use the result without a null test.
Unit* self(lua_State* L) { return argSelf<Unit>(L); }

// Called after the write, so that whatever handles the task finds the new value in place.
void valuesChanged(Unit* unit) { unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0)); }

// Null when no map is loaded. The callers test the tile too, so a script that asks without a map
// gets no unit instead of a crash.
HexTile* tileAt(int x, int y) { return HexMap::currentMap != nullptr ? HexMap::currentMap->getTile(x, y) : nullptr; }

// Class functions.

int getUnitById(lua_State* L) { return pushObject(L, Unit::getUnitByID(argInt(L, 2)), "Unit"); }

int getUnitAt(lua_State* L) {
  HexTile* tile = tileAt(argInt(L, 2), argInt(L, 3));
  return pushObject(L, tile != nullptr ? tile->getFirstUnit() : nullptr, "Unit");
}

int getMineAt(lua_State* L) {
  HexTile* tile = tileAt(argInt(L, 2), argInt(L, 3));
  // The mine is handed out under the type name Unit, so scripts address it through the same table
  // as other units.
  return pushObject(L, tile != nullptr ? tile->getMine() : nullptr, "Unit");
}

// Reading methods.

int getId(lua_State* L) { return pushInt(L, self(L)->getID()); }
int getTemplateId(lua_State* L) { return pushInt(L, self(L)->getTemplateID()); }

int getPlayerId(lua_State* L) {
  Player* owner = self(L)->getPlayer();
  // A unit without an owner answers -1, which keeps it apart from the player indices without
  // raising an error.
  return pushInt(L, owner != nullptr ? owner->getIndex() : -1);
}

int getActionPoints(lua_State* L) { return pushInt(L, self(L)->getCurrentActionPoints()); }

int getAmmo(lua_State* L) {
  AttackHandlerComponent* handler = self(L)->getAttackHandlerComp();
  // Without an attack handler there is no ammunition to report. An error is raised because a 0
  // would look like a combat unit that has run dry.
  if (handler == nullptr) return raiseScriptError(L, "invalid call 'Unit.getAmmo() on non-combat unit!'");
  return pushInt(L, handler->getCurrentAmmunition());
}

int getFuel(lua_State* L) { return pushInt(L, self(L)->getCurrentFuel()); }
int getHealth(lua_State* L) { return pushInt(L, self(L)->getCurrentHealth()); }
int getSquadId(lua_State* L) { return pushInt(L, self(L)->getSquadId()); }

int getSupplyLoad(lua_State* L) {
  SupplyComponent* supply = self(L)->getSupplyComp();
  // Raised for the same reason as in getAmmo: a 0 would look like a supply unit with nothing left
  // to give.
  if (supply == nullptr) return raiseScriptError(L, "invalid call 'Unit.getSupplyLoad() on non-supply unit!'");
  return pushInt(L, supply->getCurrentSupplyLoad());
}

int getPlaneTurns(lua_State* L) {
  AirplaneComponent* plane = self(L)->getAirplaneComp();
  // Turns left have a meaning just for a unit with the airplane component, so other units raise
  // instead of returning a number the script might count with.
  if (plane == nullptr) return raiseScriptError(L, "invalid call 'Unit.getPlaneTurns() on non-airplane unit!'");
  return pushInt(L, plane->getTurnsLeft());
}

int getX(lua_State* L) { return pushInt(L, self(L)->getMapPositionX()); }
int getY(lua_State* L) { return pushInt(L, self(L)->getMapPositionY()); }

int hasAttacksLeft(lua_State* L) {
  AttackHandlerComponent* handler = self(L)->getAttackHandlerComp();
  // A unit without an attack handler has no attacks left by definition, so unlike getAmmo this
  // question may be put to any unit without raising.
  return pushBool(L, handler != nullptr && handler->getCurrentNumAttacks() > 0);
}

int getTransporterUnit(lua_State* L) { return pushObject(L, self(L)->getTransportingUnit(), "Unit"); }

int needSupplys(lua_State* L) { return pushBool(L, self(L)->checkForSupplyAvailability(true)); }

int getLoadedUnitAt(lua_State* L) {
  TransportComponent* transport = self(L)->getTransportComp();
  const int index = argInt(L, 2);
  Unit* loaded = nullptr;
  // The index counts from 0, not from 1 as Lua lists do. With two units loaded, 0 and 1 find one
  // and 2 leaves loaded null; a negative index or a unit that is no transport ends the same way,
  // without an error. The sign must be tested before the cast to size_t, which would turn -1 into
  // a huge number.
  if (transport != nullptr && index >= 0 && index < static_cast<int>(transport->getLoadedUnits().size())) {
    loaded = transport->getLoadedUnits()[static_cast<size_t>(index)];
  }
  return pushObject(L, loaded, "Unit");
}

int getRotation(lua_State* L) { return pushInt(L, self(L)->getCurrentFaceDirection()); }

int getIsEntrenched(lua_State* L) {
  UnitTrenchify* trench = self(L)->getTrenchifyComp();
  // The component is missing on units that cannot entrench; they report false.
  return pushBool(L, trench != nullptr && trench->getIsTrenchified());
}

int getIsHidden(lua_State* L) { return pushBool(L, self(L)->getIsHidden()); }
int getCurrentHexTile(lua_State* L) { return pushObject(L, self(L)->getCurrentTile(), "HexTile"); }

// Changing methods.

int setActionPoints(lua_State* L) {
  Unit* unit = self(L);
  unit->setCurrentActionPoints(argInt(L, 2));
  valuesChanged(unit);
  return kNoValue;
}

int setAmmo(lua_State* L) {
  Unit* unit = self(L);
  AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  // The setter follows getAmmo: nothing could hold the value, so the script hears of it instead of
  // losing the write silently.
  if (handler == nullptr) return raiseScriptError(L, "invalid call 'Unit.setAmmo() on non-combat unit!'");
  handler->setCurrentAmmunition(argInt(L, 2));
  valuesChanged(unit);
  return kNoValue;
}

int setFuel(lua_State* L) {
  Unit* unit = self(L);
  unit->setCurrentFuel(argInt(L, 2));
  valuesChanged(unit);
  return kNoValue;
}

int setHealth(lua_State* L) {
  Unit* unit = self(L);
  unit->setCurrentHealth(argInt(L, 2), false);
  valuesChanged(unit);
  return kNoValue;
}

int setFiringRange(lua_State* L) {
  Unit* unit = self(L);
  // Both arguments are read before the weapon list is copied below. A Lua error may leave the
  // function by longjmp, which would skip the destructor of a vector that already exists.
  const int range = argInt(L, 2);
  // The optional third argument picks the weapon and defaults to 0, the first one. With a single
  // weapon, setFiringRange(4) sets its range to 4, while setFiringRange(4, 1) points past the list
  // and changes nothing.
  const int weapon = argOptionalInt(L, 3, 0);
  AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  // A unit without weapons is tolerated here, as is a weapon index out of range below: the call
  // ends without an error and without a change task.
  if (handler == nullptr) return kNoValue;
  const std::vector<AttackComponent*> weapons = handler->getAttackComps();
  if (weapon < 0 || weapon >= static_cast<int>(weapons.size())) return kNoValue;
  weapons[static_cast<size_t>(weapon)]->setFiringRange(range);
  valuesChanged(unit);
  return kNoValue;
}

int setSupplyLoad(lua_State* L) {
  Unit* unit = self(L);
  SupplyComponent* supply = unit->getSupplyComp();
  // Checked before the argument is read, so a unit of the wrong kind is reported first and stays
  // unchanged.
  if (supply == nullptr) return raiseScriptError(L, "invalid call 'Unit.setSupplyLoad() on non-supply unit!'");
  supply->setCurrentSupplyLoad(argInt(L, 2), false);
  valuesChanged(unit);
  return kNoValue;
}

int setPlaneTurns(lua_State* L) {
  Unit* unit = self(L);
  AirplaneComponent* plane = unit->getAirplaneComp();
  // The same condition as in getPlaneTurns, so a script that may read the turns of a unit may also
  // set them.
  if (plane == nullptr) return raiseScriptError(L, "invalid call 'Unit.setPlaneTurns() on non-airplane unit!'");
  plane->setTurnsLeft(argInt(L, 2));
  valuesChanged(unit);
  return kNoValue;
}

int setMaxPlaneTurns(lua_State* L) {
  AirplaneComponent* plane = self(L)->getAirplaneComp();
  if (plane == nullptr) return raiseScriptError(L, "invalid call 'Unit.setMaxPlaneTurns() on non-airplane unit!'");
  // This setter queues no change task, in contrast to setPlaneTurns.
  plane->setMaxTurns(argInt(L, 2));
  return kNoValue;
}

int setAttacksPerTurn(lua_State* L) {
  Unit* unit = self(L);
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) {
    // Writes the number of attacks left now, the value hasAttacksLeft reads; the upper limit is
    // set by setMaxAttacks. For a unit without a handler the argument is not even read and the
    // call has no effect.
    handler->setCurrentNumAttacks(argInt(L, 2));
    valuesChanged(unit);
  }
  return kNoValue;
}

int setMaxAttacks(lua_State* L) {
  Unit* unit = self(L);
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) {
    // Goes to the handler's maximum, while setAttacksPerTurn goes to its current count. Units
    // without a handler are skipped in the same silent way.
    handler->setMaxNumAttacks(argInt(L, 2));
    valuesChanged(unit);
  }
  return kNoValue;
}

int setAllowCounterAttack(lua_State* L) {
  // A unit without an attack handler has nothing to counter with, so the call is ignored for it.
  if (AttackHandlerComponent* handler = self(L)->getAttackHandlerComp()) handler->setAllowCounterAttack(argBool(L, 2));
  return kNoValue;
}

int setIsAttackable(lua_State* L) {
  self(L)->setIsAttackable(argBool(L, 2));
  // The selected unit's targets depend on what may be attacked.
  auto* selected = dynamic_cast<Unit*>(Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  // The cast gives null when nothing is selected or the selection is no unit, and there is nothing
  // to refresh then. Otherwise the selection task is queued for the selected unit, which may be a
  // different one from the unit changed above.
  if (selected != nullptr) selected->scheduleTask(TaskData(OBJECT_TASK_OBJECT_SELECTED, 0, 0));
  return kNoValue;
}

int setCanBeCaptured(lua_State* L) {
  self(L)->setCanBeCaptured(argBool(L, 2));
  return kNoValue;
}

constexpr BindingCall kClass = BindingCall::ClassFunction;
constexpr BindingCall kMethod = BindingCall::Method;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// A row ties a script name to its function, with the label, the call kind and one letter per
// argument. The letters mirror what the function reads: "NN" for the two coordinates of getUnitAt,
// "no" for the range and the optional weapon of setFiringRange, "b" for a flag, "" for none. A
// function that starts to read another argument needs its letter here as well. Functions that call
// self must be kMethod rows, since a class function has no unit at index 1.
const BindingRow kRows[] = {
    {"Unit", "getUnitById", "Unit.getUnitById()", kClass, "N", kRefused, false, getUnitById},
    {"Unit", "getUnitAt", "Unit.getUnitAt()", kClass, "NN", kRefused, false, getUnitAt},
    {"Unit", "getMineAt", "Unit.getMineAt()", kClass, "NN", kRefused, false, getMineAt},
    {"Unit", "getId", "Unit.getId()", kMethod, "", kRefused, false, getId},
    {"Unit", "getTemplateId", "Unit.getTemplateId()", kMethod, "", kRefused, false, getTemplateId},
    {"Unit", "getPlayerId", "Unit.getPlayerId()", kMethod, "", kRefused, false, getPlayerId},
    {"Unit", "getActionPoints", "Unit.getActionPoints()", kMethod, "", kRefused, false, getActionPoints},
    {"Unit", "setActionPoints", "Unit.setActionPoints()", kMethod, "n", kRefused, false, setActionPoints},
    {"Unit", "getAmmo", "Unit.getAmmo()", kMethod, "", kRefused, false, getAmmo},
    {"Unit", "setAmmo", "Unit.setAmmo()", kMethod, "n", kRefused, false, setAmmo},
    {"Unit", "getFuel", "Unit.getFuel()", kMethod, "", kRefused, false, getFuel},
    {"Unit", "setFuel", "Unit.setFuel()", kMethod, "n", kRefused, false, setFuel},
    {"Unit", "getHealth", "Unit.getHealth()", kMethod, "", kRefused, false, getHealth},
    {"Unit", "setHealth", "Unit.setHealth()", kMethod, "n", kRefused, false, setHealth},
    {"Unit", "setFiringRange", "Unit.setFiringRange()", kMethod, "no", kRefused, false, setFiringRange},
    {"Unit", "getSquadId", "Unit.getSquadId()", kMethod, "", kRefused, false, getSquadId},
    {"Unit", "getSupplyLoad", "Unit.getSupplyLoad()", kMethod, "", kRefused, false, getSupplyLoad},
    {"Unit", "setSupplyLoad", "Unit.setSupplyLoad()", kMethod, "n", kRefused, false, setSupplyLoad},
    {"Unit", "getPlaneTurns", "Unit.getPlaneTurns()", kMethod, "", kRefused, false, getPlaneTurns},
    {"Unit", "setPlaneTurns", "Unit.setPlaneTurns()", kMethod, "n", kRefused, false, setPlaneTurns},
    {"Unit", "setMaxPlaneTurns", "Unit.setMaxPlaneTurns()", kMethod, "n", kRefused, false, setMaxPlaneTurns},
    {"Unit", "getX", "Unit.getX()", kMethod, "", kRefused, false, getX},
    {"Unit", "getY", "Unit.getY()", kMethod, "", kRefused, false, getY},
    {"Unit", "hasAttacksLeft", "Unit.hasAttacksLeft()", kMethod, "", kRefused, false, hasAttacksLeft},
    {"Unit", "getTransporterUnit", "Unit.getTransporterUnit", kMethod, "", kRefused, false, getTransporterUnit},
    {"Unit", "setAttacksPerTurn", "Unit.setAttacksPerTurn()", kMethod, "n", kRefused, false, setAttacksPerTurn},
    {"Unit", "setMaxAttacks", "Unit.setAttacks()", kMethod, "n", kRefused, false, setMaxAttacks},
    {"Unit", "setAllowCounterAttack", "Unit.setAllowCounterAttack()", kMethod, "b", kRefused, false,
     setAllowCounterAttack},
    {"Unit", "setIsAttackable", "Unit.setIsAttackable()", kMethod, "b", kRefused, false, setIsAttackable},
    {"Unit", "setCanBeCaptured", "Unit.setCanBeCaptured()", kMethod, "b", kRefused, false, setCanBeCaptured},
    {"Unit", "needSupplys", "Unit.needSupplys()", kMethod, "", kRefused, false, needSupplys},
    {"Unit", "getLoadedUnitAt", "Unit.getLoadedUnitAt()", kMethod, "n", kRefused, false, getLoadedUnitAt},
    {"Unit", "getRotation", "Unit.getRotation()", kMethod, "", kRefused, false, getRotation},
    {"Unit", "getIsEntrenched", "Unit.getIsEntrenched()", kMethod, "", kRefused, false, getIsEntrenched},
    {"Unit", "getIsHidden", "Unit.getIsHidden()", kMethod, "", kRefused, false, getIsHidden},
    {"Unit", "getCurrentHexTile", "Unit.getCurrentHexTile()", kMethod, "", kRefused, false, getCurrentHexTile},
};

}  // namespace

// The row count is derived from the array, so a new row is included without further edits. A const
// at namespace scope has internal linkage by default; other files can link to this one thanks to
// an extern declaration that must be seen before this line.
const BindingRows kUnitBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
