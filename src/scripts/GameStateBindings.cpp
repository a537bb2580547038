/*
 * Carries script calls into the match. A run function takes its arguments from Lua stack slot 2
 * onward, finds its target through host(), playerAt() or a unit id, and pushes a result or returns
 * kNoValue. An absent target turns a call into a no-op or a neutral answer such as false, -1 or
 * nil. Some changes go straight to the host or the unit factory, others are sent as events or
 * scheduled as unit tasks. The row tables at the end give the functions their script names and
 * argument patterns, and group() packs them for export.
 */
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "core/Context.h"
#include "core/Float.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "scripts/GameStateBindings.h"
#include "scripts/ScriptArrays.h"
#include "scripts/ScriptManager.h"

// The ScriptManager functions with which a mission script reads and changes the match: spawning,
// turns and the computer's calculation, players, gold and experience, fog of war, retained units,
// bases and unit components. Each run function reads its arguments first and builds C++ values
// only once nothing can raise any more.

namespace dunefront {
namespace {

ScriptManager* host() { return ScriptManager::sharedInstance(); }

// Player indexes count from 0. Callers must test for null, which stands for a missing list or an
// index outside it: with two players, 2 gives null.
Player* playerAt(int index) {
  CCPlayerList* players = MatchPlayers::playerList();
  if (players == nullptr || index < 0 || index >= players->count()) return nullptr;
  return players->getPlayer(index);
}

// An id for which getUnitByID finds nothing is dropped silently.
void schedule(int unitId, TaskIdentifier task, int param1, int param2) {
  if (Unit* unit = Unit::getUnitByID(unitId)) unit->scheduleTask(TaskData(task, param1, param2));
}

// Spawning.

// player, template, x, y, squad.
int spawnUnit(lua_State* L) {
  // The factory takes the count and the template before the player, so slots 3 and 2 swap places:
  // spawnUnit(1, 40, 5, 6, 2) becomes a call with 1, 40, 1, 5, 6, 2.
  const std::vector<Unit*> units = UnitFactory::sharedInstance()->createPlayerUnitsWithUnitTemplate(
      1, argInt(L, 3), argInt(L, 2), argInt(L, 4), argInt(L, 5), argInt(L, 6));
  Unit* first = units.empty() ? nullptr : units.front();
  return pushObject(L, first, "Unit");
}

// player, template, x, y, squad, count.
int spawnUnits(lua_State* L) {
  const int count = argInt(L, 7);
  // The count is the script's last argument but the factory's first; zero or less spawns nothing.
  if (count > 0) {
    UnitFactory::sharedInstance()->createPlayerUnitsWithUnitTemplate(count, argInt(L, 3), argInt(L, 2), argInt(L, 4),
                                                                     argInt(L, 5), argInt(L, 6));
  }
  return kNoValue;
}

// player, transporter template, cargo template, x, y, squad.
int spawnUnitWithTransporter(lua_State* L) {
  // The cargo's id is drawn first, so the ids of a spawn are the same in every run.
  const int cargoId = Unit::getNextUnitID();
  // This is one pair of id and template for a single passenger, not two passengers. The cargo's
  // template comes from slot 4, the transporter's own from slot 3.
  const std::vector<int> cargo{cargoId, argInt(L, 4)};
  const int transporterId = Unit::getNextUnitID();
  Unit* transporter = UnitFactory::sharedInstance()->createPlayerUnitsWithinTransporter(
      cargo, transporterId, argInt(L, 3), argInt(L, 2), argInt(L, 5), argInt(L, 6), argInt(L, 7));
  return pushObject(L, transporter, "Unit");
}

int spawnUnitOnAC(lua_State*) { return kNoValue; }

// Turns and the computer's calculation.

int getCurrentRound(lua_State* L) { return pushInt(L, host() != nullptr ? host()->getCurrentRound() : 0); }
int getCurrentTurn(lua_State* L) { return pushInt(L, host() != nullptr ? host()->getCurrentTurn() : 0); }

int endTurn(lua_State*) {
  GameEventDispatcher::sharedInstance()->sendMessage(
      PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, MatchPlayers::activePlayer()));
  // Ending the turn puts the animation speed back to the profile's setting, replacing what
  // setAnimationSpeed stored under the same key. The profile value is inverted: 0.25 is stored as
  // 0.75.
  const float speed = 1.0f - PlayerProfile::sharedInstance()->getAnimationSpeed();
  Utility::getApplicationContext()->set("animation.speed", Float::createWithValue(speed));
  return kNoValue;
}

int enableAICalculation(lua_State*) {
  CCPlayerList* players = MatchPlayers::playerList();
  for (int i = 0; players != nullptr && i < players->count(); ++i) {
    if (Player* player = players->getPlayer(i)) player->enableAICalculation();
  }
  // The players are enabled before the start message goes out, so its receivers find the active
  // player already enabled. The message is sent only if that player is the computer's; otherwise
  // enabling is all that happens.
  Player* active = MatchPlayers::activePlayer();
  if (active != nullptr && active->getIsAI()) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_AI_CALCULATION_START, 0, 0, active));
  }
  return kNoValue;
}

int disableAICalculation(lua_State*) {
  CCPlayerList* players = MatchPlayers::playerList();
  for (int i = 0; players != nullptr && i < players->count(); ++i) {
    if (Player* player = players->getPlayer(i)) player->disableAICalculation();
  }
  return kNoValue;
}

// Players.

int noUnitsLeft(lua_State* L) {
  Player* player = playerAt(argInt(L, 2));
  return pushBool(L, player != nullptr && player->noUnitsLeft());
}

// {player index, template ids that do not count...}; the player index counts as one of them.
int noUnitsLeftExt(lua_State* L) {
  const int length = static_cast<int>(lua_objlen(L, 2));
  // An empty table names no player.
  if (length < 1) return pushBool(L, false);
  std::vector<int> templateIds;
  templateIds.reserve(static_cast<size_t>(length));
  for (int i = 1; i <= length; ++i) {
    // lua_rawgeti runs no metamethods, so no script error can jump out of this loop past the
    // vector's destructor.
    lua_rawgeti(L, 2, i);
    // An entry that is no number becomes 0 and keeps its place: {1, 12, "x"} yields 1, 12, 0.
    templateIds.push_back(lua_type(L, -1) == LUA_TNUMBER ? cocos2d::luaNumberToInt(lua_tonumber(L, -1)) : 0);
    // Each value is popped before the next is read, so a long table cannot fill up the Lua stack.
    lua_pop(L, 1);
  }
  Player* player = playerAt(templateIds.front());
  return pushBool(L, player != nullptr && player->noUnitsLeftExt(templateIds));
}

int getPlayerByFactionID(lua_State* L) {
  Player* first = playerAt(0);
  return pushInt(L, first != nullptr && first->getFractionId() == argInt(L, 2) ? 0 : 1);
}

// Gold and experience.

// player, amount, [platform text], further arguments ignored.
int gainGold(lua_State* L) {
  const int type = lua_type(L, 4);
  // lua_tostring returns null for other types, and a missing text has to reach the host as an
  // empty one. The characters belong to Lua and stay valid while the value sits in slot 4.
  const char* text = type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tostring(L, 4) : "";
  const int playerIndex = argInt(L, 2);
  const int amount = argInt(L, 3);
  if (host() != nullptr) host()->gainGold(playerIndex, amount, text);
  return kNoValue;
}

int gainXP(lua_State* L) {
  if (host() != nullptr) host()->gainXP(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// Fog of war.

int revealFogOfWar(lua_State* L) {
  if (host() != nullptr) host()->revealFogOfWar(argInt(L, 2), argInt(L, 3), argInt(L, 4), argBool(L, 5));
  return kNoValue;
}

int revealBlackFog(lua_State* L) {
  if (host() != nullptr) host()->revealBlackFog(argInt(L, 2), argInt(L, 3), argInt(L, 4));
  return kNoValue;
}

int getNearestFogArea(lua_State* L) {
  std::vector<HexTile*> area;
  if (host() != nullptr) area = host()->getNearestFowArea(argInt(L, 2), argInt(L, 3), argInt(L, 4), argBool(L, 5));
  // nil, not an empty table, tells the script that no area was found; a missing host ends here
  // too.
  if (area.empty()) {
    lua_pushnil(L);
    return 1;
  }
  return pushHeldArray(L, area);
}

// Retained units.

int retainUnit(lua_State* L) {
  if (host() != nullptr) host()->retainUnit(argInt(L, 2));
  return kNoValue;
}

int releaseUnit(lua_State* L) {
  if (host() != nullptr) host()->releaseUnit(argInt(L, 2));
  return kNoValue;
}

// Bases and components.

int removeReinforcementsFromBase(lua_State* L) {
  if (ScriptManager* manager = host()) manager->removeReinforcementsFromBase(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int addReinforcementsToBase(lua_State* L) {
  if (ScriptManager* manager = host()) manager->addReinforcementsToBase(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// unit, x1, y1, x2, y2.
int setReinforcementPoints(lua_State* L) {
  Unit* unit = Unit::getUnitByID(argInt(L, 2));
  DealerComponent* dealer = unit != nullptr ? unit->getDealerComp() : nullptr;
  if (dealer != nullptr) dealer->setReinforcementPoints(argInt(L, 3), argInt(L, 4), argInt(L, 5), argInt(L, 6));
  return kNoValue;
}

int getUnitIdFromTransporterByIndex(lua_State* L) {
  Unit* unit = Unit::getUnitByID(argInt(L, 2));
  const int index = argInt(L, 3);
  TransportComponent* transport = unit != nullptr ? unit->getTransportComp() : nullptr;
  // Each miss gives -1, be it the unit, the component, the index or an empty entry. Indexes count
  // from 0, so with two units loaded 0 and 1 are valid and 2 gives -1.
  if (transport == nullptr || index < 0) return pushInt(L, -1);
  const std::vector<Unit*>& loaded = transport->getLoadedUnits();
  if (static_cast<size_t>(index) >= loaded.size() || loaded[static_cast<size_t>(index)] == nullptr) {
    return pushInt(L, -1);
  }
  return pushInt(L, loaded[static_cast<size_t>(index)]->getID());
}

int enableComponent(lua_State* L) {
  schedule(argInt(L, 2), TASK_ENABLE_COMPONENT, argInt(L, 3), argInt(L, 4));
  return kNoValue;
}

int disableComponent(lua_State* L) {
  schedule(argInt(L, 2), TASK_DISABLE_COMPONENT, argInt(L, 3), argInt(L, 4));
  return kNoValue;
}

int setInstantDestroyed(lua_State* L) {
  const int unitId = argInt(L, 2);
  // The boolean travels as 1 or 0 in the task's first parameter. The fog task is scheduled second,
  // for the same unit.
  schedule(unitId, TASK_SET_INSTANT_DESTROYED, argBool(L, 3) ? 1 : 0, 0);
  schedule(unitId, TASK_FOG_OF_WAR_CHANGED, 1, 0);
  return kNoValue;
}

int getCurrentCameraPosition(lua_State* L) { return pushObject(L, HexMap::getCurrentCameraPosition(), "HexTile"); }

constexpr BindingCall kClass = BindingCall::ClassFunction;
// Lets a call carry arguments beyond the row's pattern; gainGold depends on it for its optional
// text in slot 4.
constexpr BindingExtras kIgnored = BindingExtras::Ignored;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// For functions whose script name, C++ name and error text agree: DF_ROW(gainXP, "nn") fills in
// "gainXP", "ScriptManager.gainXP" and the function gainXP. Rows with another error text or extras
// rule are written out in full.
#define DF_ROW(name, args) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kRefused, false, name }

const BindingRow kGoldRows[] = {
    {"ScriptManager", "gainGold", "ScriptManager.gainGold", kClass, "nn", kIgnored, false, gainGold},
    DF_ROW(gainXP, "nn"),
};

const BindingRow kFogRows[] = {
    DF_ROW(revealFogOfWar, "nnnb"),
    DF_ROW(revealBlackFog, "nnn"),
};

const BindingRow kPlayerRows[] = {
    DF_ROW(noUnitsLeft, "n"),
    DF_ROW(noUnitsLeftExt, "t"),
};

const BindingRow kRetainRows[] = {
    DF_ROW(retainUnit, "n"),
    DF_ROW(releaseUnit, "n"),
    {"ScriptManager", "getNearestFogArea", "ScriptManager.getNearestFowArea", kClass, "nnnb", kRefused, false,
     getNearestFogArea},
};

// The pattern holds one letter per script argument, so it has to change together with the slots a
// function reads: spawnUnit reads slots 2 to 6 and has five letters.
const BindingRow kSpawnRows[] = {
    {"ScriptManager", "spawnUnit", "ScriptManager.spawnUnit()", kClass, "nnnnn", kRefused, false, spawnUnit},
    DF_ROW(spawnUnitWithTransporter, "nnnnnn"),
    {"ScriptManager", "spawnUnits", "ScriptManager.spawnUnits()", kClass, "nnnnnn", kRefused, false, spawnUnits},
    DF_ROW(spawnUnitOnAC, "nnnnn"),
    DF_ROW(getCurrentRound, ""),
    DF_ROW(getCurrentTurn, ""),
    DF_ROW(endTurn, ""),
    DF_ROW(enableAICalculation, ""),
    DF_ROW(disableAICalculation, ""),
    DF_ROW(removeReinforcementsFromBase, "nn"),
    DF_ROW(addReinforcementsToBase, "nn"),
};

const BindingRow kBaseRows[] = {
    {"ScriptManager", "setReinforcementPoints", "ScriptManager.setReinforcementPoint", kClass, "nnnnn", kRefused,
     false, setReinforcementPoints},
    DF_ROW(getUnitIdFromTransporterByIndex, "nn"),
    DF_ROW(getPlayerByFactionID, "n"),
    DF_ROW(enableComponent, "nnn"),
    DF_ROW(disableComponent, "nnn"),
};

const BindingRow kUnitStateRows[] = {
    {"ScriptManager", "setInstantDestroyed", "ScriptManager.setInstantDestroyed", kClass, "nb", kIgnored, false,
     setInstantDestroyed},
    DF_ROW(getCurrentCameraPosition, ""),
};

#undef DF_ROW

// Takes the row count from the array's type, so adding a row needs no second edit: kGoldRows gives
// 2.
template <size_t N>
constexpr BindingRows group(const BindingRow (&rows)[N]) {
  return {rows, N};
}

}  // namespace

// The header declares these extern; without that declaration a namespace-level const would be
// private to this file.
const BindingRows kGoldBindings = group(kGoldRows);
const BindingRows kFogBindings = group(kFogRows);
const BindingRows kPlayerBindings = group(kPlayerRows);
const BindingRows kRetainBindings = group(kRetainRows);
const BindingRows kSpawnBindings = group(kSpawnRows);
const BindingRows kBaseBindings = group(kBaseRows);
const BindingRows kUnitStateBindings = group(kUnitStateRows);

}  // namespace dunefront
