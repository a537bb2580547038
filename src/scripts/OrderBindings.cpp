/*
 * Carries script commands for the computer opponent to the host, to a squad found through
 * ScriptAi, or to the static priority functions of AttackOrder. Squads are looked up again on each
 * call, and a missing one makes a setter do nothing and a query answer -1, false or an empty list.
 * The row table at the end gives each adapter its script name and argument pattern.
 */
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "scripts/GameStateBindings.h"
#include "scripts/ScriptAi.h"
#include "scripts/ScriptArrays.h"
#include "scripts/ScriptManager.h"

// The ScriptManager functions with which a mission script commands the computer opponent: its
// squads' orders and their flags, the attack priorities and the squads' counts and members.

namespace dunefront {
namespace {

ScriptManager* host() { return ScriptManager::sharedInstance(); }

int mergeSquads(lua_State*) { return kNoValue; }

// squad, x, y, target unit, target radius, order type.
int addOrder(lua_State* L) {
  if (host() == nullptr) return pushInt(L, -1);
  return pushInt(L, host()->addOrder(argInt(L, 2), argInt(L, 3), argInt(L, 4), argInt(L, 5), argInt(L, 6),
                                     argInt(L, 7)));
}

// Acts on the squad itself and needs no host; a squad id that finds nothing leaves the call
// without effect.
int removeOrder(lua_State* L) {
  if (SquadData* squad = ScriptAi::squad(argInt(L, 2))) squad->removeMainOrderById(argInt(L, 3));
  return kNoValue;
}

int removeAllOrders(lua_State* L) {
  if (SquadData* squad = ScriptAi::squad(argInt(L, 2))) squad->clearMainOrders();
  return kNoValue;
}

int enableOrderFlag(lua_State* L) {
  if (host() != nullptr) host()->enableOrderFlag(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int disableOrderFlag(lua_State* L) {
  if (host() != nullptr) host()->disableOrderFlag(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// Priorities are set through a static function with no squad or player argument, so they are not
// tied to the squad a script is commanding.
int setAiAttackPriority(lua_State* L) {
  AttackOrder::setPriority(argInt(L, 2), argInt(L, 3), argBool(L, 4));
  return kNoValue;
}

int getAiAttackPriorityTemplateId(lua_State* L) { return pushInt(L, AttackOrder::getPriorityTemplateId(argInt(L, 2))); }
int getAiAttackPriorityUnitId(lua_State* L) { return pushInt(L, AttackOrder::getPriorityUnitId(argInt(L, 2))); }

int clearAiAttackPriorities(lua_State*) {
  AttackOrder::clearPriorities();
  return kNoValue;
}

int setSquadCamouCount(lua_State* L) {
  if (SquadData* squad = ScriptAi::squad(argInt(L, 2))) squad->setCamouflageCount(argInt(L, 3));
  return kNoValue;
}

int setSquadFortifyCount(lua_State* L) {
  if (SquadData* squad = ScriptAi::squad(argInt(L, 2))) squad->setFortifyCount(argInt(L, 3));
  return kNoValue;
}

// Answers -1 when there is no computer-controlled player or no such squad, which keeps that case
// apart from 0, a squad without main orders.
int getSquadOrderCount(lua_State* L) {
  AiPlayer* ai = ScriptAi::squadAi();
  SquadData* squad = ai != nullptr && ai->getIsAI() ? ScriptAi::squad(argInt(L, 2)) : nullptr;
  return pushInt(L, squad != nullptr ? static_cast<int>(squad->getMainOrders().size()) : -1);
}

// order, unit id, further unit ids up to the first argument that is not a number.
int setOrderPreventCaptureUnitIds(lua_State* L) {
  const int orderId = argInt(L, 2);
  const int top = lua_gettop(L);
  // Index 3 is already covered by the row's "nn" pattern, so the scan starts at the argument after
  // it. For the arguments 5, 10, 11, "x", 12 the order is 5, the scan stops at "x", and the units
  // are 10 and 11; the 12 is not read. lua_type is strict, so a numeric string such as "12" also
  // ends the list.
  int last = 3;
  while (last + 1 <= top && lua_type(L, last + 1) == LUA_TNUMBER) ++last;
  std::vector<int> unitIds;
  // Runs at least once, so the host receives one unit id or more.
  for (int i = 3; i <= last; ++i) unitIds.push_back(argInt(L, i));
  if (host() != nullptr) host()->setDefendOrderPreventCaptureUnitIds(orderId, unitIds);
  return kNoValue;
}

int setPreventCaptureUnitCount(lua_State* L) {
  if (host() != nullptr) host()->setPreventCaptureUnitCount(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// An unknown squad gives an empty list rather than nil, so a script can loop over the result
// without a check. The conditional yields a vector of its own, not a reference into the squad.
int getSquadUnits(lua_State* L) {
  SquadData* squad = ScriptAi::squad(argInt(L, 2));
  return pushHeldArray(L, squad != nullptr ? squad->getSquadMembers() : std::vector<Unit*>());
}

int setSuppressionUsePerc(lua_State* L) {
  // The chance is a fraction: it keeps its decimals.
  const float value = static_cast<float>(lua_tonumber(L, 3));
  // The squad argument is still read as an integer; only the chance bypasses argInt.
  if (host() != nullptr) host()->setSuppressionUsePerc(argInt(L, 2), value);
  return kNoValue;
}

// squad, x, y, radius.
int isVisibleTargetToAttackInArea(lua_State* L) {
  const int radius = argInt(L, 5);
  // Takes the squad from the first computer player's data, not through ScriptAi::squad as the
  // other squad functions here do, so both the player and its data are checked for null.
  AiPlayer* ai = ScriptAi::firstAiPlayer();
  SquadData* squad = ai != nullptr && ai->getAiData() != nullptr ? ai->getAiData()->getSquadData(argInt(L, 2)) : nullptr;
  // The first member stands for the whole squad in the test; an empty squad gives null, because
  // front() on an empty list is undefined.
  Unit* member = squad != nullptr && !squad->getSquadMembers().empty() ? squad->getSquadMembers().front() : nullptr;
  HexTile* centre = HexMap::currentMap != nullptr ? HexMap::currentMap->getTile(argInt(L, 3), argInt(L, 4)) : nullptr;
  // Answers false before AttackOrder is asked if the member or the centre tile is missing, or if
  // the radius is zero or negative.
  if (member == nullptr || centre == nullptr || radius <= 0) return pushBool(L, false);
  return pushBool(L, AttackOrder::isVisibleTargetToAttackInArea(member, centre, radius, false, true));
}

constexpr BindingCall kClass = BindingCall::ClassFunction;
constexpr BindingExtras kIgnored = BindingExtras::Ignored;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// The adapter's name doubles as the script name, and every row made this way refuses extra
// arguments.
#define DF_ROW(name, args) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kRefused, false, name }

// Each pattern must match what its adapter reads, from index 2 on. setOrderPreventCaptureUnitIds
// is written out because it needs kIgnored: its pattern names two arguments, and the further unit
// ids come as extras.
const BindingRow kRows[] = {
    DF_ROW(mergeSquads, "nn"),
    DF_ROW(addOrder, "nnnnnn"),
    DF_ROW(removeOrder, "nn"),
    DF_ROW(removeAllOrders, "n"),
    DF_ROW(enableOrderFlag, "nn"),
    DF_ROW(disableOrderFlag, "nn"),
    DF_ROW(setAiAttackPriority, "nnb"),
    DF_ROW(getAiAttackPriorityTemplateId, "n"),
    DF_ROW(getAiAttackPriorityUnitId, "n"),
    DF_ROW(clearAiAttackPriorities, ""),
    DF_ROW(setSquadCamouCount, "nn"),
    DF_ROW(setSquadFortifyCount, "nn"),
    DF_ROW(getSquadOrderCount, "n"),
    {"ScriptManager", "setOrderPreventCaptureUnitIds", "ScriptManager.setOrderPreventCaptureUnitIds", kClass, "nn",
     kIgnored, false, setOrderPreventCaptureUnitIds},
    DF_ROW(setPreventCaptureUnitCount, "nn"),
    DF_ROW(getSquadUnits, "n"),
    DF_ROW(setSuppressionUsePerc, "nn"),
    DF_ROW(isVisibleTargetToAttackInArea, "nnnn"),
};

#undef DF_ROW

}  // namespace

// The count is computed from the array, so it follows the table when rows are added or removed.
const BindingRows kOrderBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
