/*
 * Turns a mission script's trigger calls into LevelDataTrigger records for the TriggerManager.
 * Most add functions are instances of one template, each steered by a constant AddSpec that says
 * which arguments to read and where they go; the two kinds that do not fit have functions of their
 * own. The area functions find a stored trigger by its id and append points to it, so the trigger
 * has to be added first. The two pause functions yield the calling coroutine and are exported in a
 * table apart from the trigger rows.
 */
#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/LevelRecords.h"
#include "lua/LuaEngine.h"
#include "pathfinder/PathFinder.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerBindings.h"
#include "scripts/TriggerManager.h"
#include "scripts/TriggerType.h"

// The ScriptManager functions with which a mission script adds and removes triggers, gives them
// tile areas and pauses itself. Every add function builds one record (several for the moved-to
// tile kind) with -1 in each parameter it does not set, and appends it to the trigger store.

using dunefront::LevelDataTrigger;

namespace dunefront {
namespace {

// Says which boolean, if any, stands between the numbers and the function name. Stop goes to the
// record's flag, while Phase is stored as 1 or 0 in params[0].
enum class Flag { None, Stop, Phase };

// The arguments after the class table: `numbers` numbers going to the parameter slots, then
// the stop or phase boolean, the function name and the optional id.
struct AddSpec {
  // One of the TRIGGER_ constants; it becomes the type of the new record.
  int type;
  // How many entries of slots are used, from 0 to 5. Entries past it are zero-filled and not read.
  int numbers;
  // slots[i] is the params index that receives the i-th number. A gap such as {0, 1, 3, 4} leaves
  // params[2] at -1.
  int slots[5];
  Flag flag;
  // The computer's help calls are found by their function when no id is given.
  bool idIsFunction;
};

// An id that is missing, nil or not a string is empty (or the fallback).
std::string optionalId(lua_State* L, int index, const std::string& fallback) {
  // The type test is strict, although lua_tostring would also convert a number: an id given as 12
  // without quotes yields the fallback.
  return lua_type(L, index) == LUA_TSTRING ? std::string(lua_tostring(L, index)) : fallback;
}

// The six -1 values are the starting parameters, params[0] to params[5]. The record is made with
// new, and the add functions give the pointer to the store without deleting it.
LevelDataTrigger* newRecord(int type) { return new LevelDataTrigger(type, -1, -1, -1, -1, -1, -1, "", "", false); }

TriggerManager* store() { return TriggerManager::sharedInstance(); }

// Taking the spec as a template argument makes every instance a plain function that can stand in a
// binding row without extra data. With kUnitSighted, the arguments 4, 5, 6, true, "f" give params
// 4, 5, 6, a true flag and callback "f", and the id is looked for at index 7.
template <const AddSpec& S>
int addTrigger(lua_State* L) {
  LevelDataTrigger* record = newRecord(S.type);
  // One cursor runs over all arguments, so the order of the reads below has to be the order of the
  // letters in the row.
  int position = 2;
  for (int i = 0; i < S.numbers; ++i) record->params[S.slots[i]] = argInt(L, position++);
  if (S.flag == Flag::Stop) record->flag = argBool(L, position++);
  // Overwrites params[0], so a spec with Flag::Phase must not send a number to slot 0.
  // kAiCalculation, the one that uses it, takes no numbers.
  if (S.flag == Flag::Phase) record->params[0] = argBool(L, position++) ? 1 : 0;
  record->callback = argString(L, position++);
  // Comes after the callback is set, because the help calls fall back on it: added with "f" and no
  // id, such a trigger gets the id "f".
  record->id = optionalId(L, position, S.idIsFunction ? record->callback : std::string());
  store()->addScriptTrigger(record);
  return kNoValue;
}

// x, y, player, template, unit id, stop, function, [id], [smoke only].
int addOnEnterTileTrigger(lua_State* L) {
  LevelDataTrigger* record = newRecord(TRIGGER_ENTER_TILE);
  // Indexes 2 to 6 fill params[0] to params[4].
  for (int i = 0; i < 5; ++i) record->params[i] = argInt(L, 2 + i);
  // Read by Lua's truth rule, so the number 0 counts as true. A missing argument gives 0, which
  // means that params[5] does not stay at -1 for this kind.
  record->params[5] = lua_toboolean(L, 10) != 0 ? 1 : 0;
  record->flag = argBool(L, 7);
  record->callback = argString(L, 8);
  record->id = optionalId(L, 9, std::string());
  store()->addScriptTrigger(record);
  return kNoValue;
}

// x, y, player, squad, radius, stop, function, [id]: one record per position of the disc.
int addOnMovedToTileTrigger(lua_State* L) {
  // The radius is the fifth argument, at index 6; the squad before it goes into the records.
  const std::vector<int> tiles = PathFinder::getTilesInRange(argInt(L, 2), argInt(L, 3), argInt(L, 6), 0);
  const std::string function = argString(L, 8);
  const std::string id = optionalId(L, 9, std::string());
  // The coordinates start at element 1, in pairs of x and y. Five elements give the pairs (1, 2)
  // and (3, 4). The bound i + 1 keeps a half pair from being read, and an empty list adds no
  // record.
  for (size_t i = 1; i + 1 < tiles.size(); i += 2) {
    LevelDataTrigger* record = newRecord(TRIGGER_MOVED_TO_TILE);
    record->params[0] = tiles[i];
    record->params[1] = tiles[i + 1];
    record->params[2] = argInt(L, 4);
    record->params[3] = argInt(L, 5);
    record->flag = argBool(L, 7);
    record->callback = function;
    // All records of one call share the same id and function and differ only in their tile.
    record->id = id;
    store()->addScriptTrigger(record);
  }
  return kNoValue;
}

int removeTrigger(lua_State* L) {
  // Matches by id and not by function. Only the two help-call kinds can be removed by function
  // name when no id was given, since their id defaults to it.
  store()->removeTrigger(argString(L, 2));
  return kNoValue;
}

int removeAllTriggers(lua_State*) {
  store()->removeAllTriggers();
  return kNoValue;
}

// The host's own map comes first and the current map is the fallback. The result can still be
// null, so mapTile tests it.
HexMap* scriptMap() {
  ScriptManager* host = ScriptManager::sharedInstance();
  return host != nullptr && host->getHexMap() != nullptr ? host->getHexMap() : HexMap::currentMap;
}

HexTile* mapTile(int x, int y) {
  HexMap* map = scriptMap();
  // Coordinates count from 0, so on a map 10 wide x may be 0 to 9 and 10 gives null. Checking here
  // keeps positions taken from a script from reaching getTile out of range.
  if (map == nullptr || x < 0 || y < 0 || x >= map->getMapWidth() || y >= map->getMapHeight()) return nullptr;
  return map->getTile(x, y);
}

// A plain search through the points, run once for every tile that addTiles wants to add.
bool holdsPoint(const LevelDataTrigger& record, int x, int y) {
  for (const TriggerPoint& point : record.points) {
    if (point.x == x && point.y == y) return true;
  }
  return false;
}

void addTiles(LevelDataTrigger& record, const std::vector<HexTile*>& tiles) {
  for (HexTile* tile : tiles) {
    if (tile == nullptr) continue;
    const int x = tile->getMapPositionX();
    const int y = tile->getMapPositionY();
    // Leaves out tiles that are off the map or already in the record, so overlapping discs and
    // lines store their shared tiles once. Points added earlier in the same call count too.
    if (mapTile(x, y) == nullptr || holdsPoint(record, x, y)) continue;
    record.points.push_back(TriggerPoint{x, y});
  }
}

// id, x, y.
int addTriggerTile(lua_State* L) {
  LevelDataTrigger* record = store()->getTriggerById(argString(L, 2));
  const int x = argInt(L, 3);
  const int y = argInt(L, 4);
  // An unknown id or a tile off the map makes the call do nothing, and the script gets no sign of
  // it.
  if (record != nullptr && mapTile(x, y) != nullptr) record->points.push_back(TriggerPoint{x, y});
  return kNoValue;
}

// id, x, y, radius.
int addTriggerRadius(lua_State* L) {
  LevelDataTrigger* record = store()->getTriggerById(argString(L, 2));
  HexTile* centre = mapTile(argInt(L, 3), argInt(L, 4));
  // A centre that is not null also proves that there is a map, because mapTile returns null
  // without one; scriptMap() can therefore be used directly.
  if (record != nullptr && centre != nullptr)
    addTiles(*record, scriptMap()->getTilesInRadius(centre, argInt(L, 5), true));
  return kNoValue;
}

// id, x1, y1, x2, y2.
int addTriggerLine(lua_State* L) {
  LevelDataTrigger* record = store()->getTriggerById(argString(L, 2));
  HexTile* from = mapTile(argInt(L, 3), argInt(L, 4));
  HexTile* to = mapTile(argInt(L, 5), argInt(L, 6));
  // Both ends have to lie on the map. If one does not, no part of the line is added.
  if (record != nullptr && from != nullptr && to != nullptr) addTiles(*record, scriptMap()->getTilesFromTo(from, to));
  return kNoValue;
}

int wait(lua_State* L) {
  const lua_Number seconds = lua_tonumber(L, 2);
  ScriptManager* host = ScriptManager::sharedInstance();
  // Pushed before the branch because both ways out hand over this one value, either as the result
  // or as the value yielded.
  lua_pushnumber(L, seconds);
  // While a cut-scene is being skipped the pause falls away: the script gets its seconds back and
  // runs on in the same step. Without a host the call yields as usual.
  if (host != nullptr && host->isSkippingCutscene()) return 1;
  return lua_yield(L, 1);
}

int waitForCompletion(lua_State* L) {
  const int handle = argInt(L, 2);
  // A handle that is not valid has nothing to wait for, so the script gets it back and goes on
  // without a pause.
  if (!cocos2d::LuaEngine::getInstance()->isValidHandle(handle)) return pushInt(L, handle);
  // Negated just as the blocking Ex calls do it. Starting moveUnitEx with false and passing its
  // handle here later therefore waits in the same way as blocking at once, but lets the script do
  // other work between.
  lua_pushnumber(L, -handle);
  return lua_yield(L, 1);
}

constexpr Flag kNone = Flag::None;
// No numbers and no boolean: the function name is at index 2 and the optional id at 3.
constexpr AddSpec kGameStart = {TRIGGER_GAME_START, 0, {}, kNone, false};
constexpr AddSpec kGameResume = {TRIGGER_GAME_RESUME, 0, {}, kNone, false};
constexpr AddSpec kTurnStart = {TRIGGER_TURN_START, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kTurnEnd = {TRIGGER_TURN_END, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kTileSelected = {TRIGGER_TILE_SELECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kTileDeselected = {TRIGGER_TILE_DESELECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitDestroyed = {TRIGGER_UNIT_DESTROYED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitCaptured = {TRIGGER_UNIT_CAPTURED, 3, {0, 1, 2}, kNone, false};
// Takes only two numbers, so params[2] keeps its -1.
constexpr AddSpec kUnitCreated = {TRIGGER_UNIT_CREATED, 2, {0, 1}, kNone, false};
constexpr AddSpec kUnitHasAttacked = {TRIGGER_UNIT_HAS_ATTACKED, 3, {0, 1, 2}, kNone, false};
// The only spec with a stop flag, which is why its row alone among the template rows has the
// letters "nnnbs".
constexpr AddSpec kUnitSighted = {TRIGGER_UNIT_SIGHTED, 3, {0, 1, 2}, Flag::Stop, false};
constexpr AddSpec kUnitOccupied = {TRIGGER_UNIT_OCCUPIED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitMoved = {TRIGGER_UNIT_MOVED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kBunkerCleared = {TRIGGER_BUNKER_CLEARED, 3, {0, 1, 2}, kNone, false};
// A true argument stores 1 in params[0] and a false one 0, so neither is mistaken for the unset
// -1.
constexpr AddSpec kAiCalculation = {TRIGGER_AI_CALCULATION, 0, {}, Flag::Phase, false};
constexpr AddSpec kOrderDefendHelp = {TRIGGER_ORDER_DEFEND_HELP, 0, {}, kNone, true};
constexpr AddSpec kOrderCantCapture = {TRIGGER_ORDER_CANT_CAPTURE, 0, {}, kNone, true};
constexpr AddSpec kBySonarDetected = {TRIGGER_UNIT_BY_SONAR_DETECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitUnloaded = {TRIGGER_UNIT_UNLOADED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitPurchased = {TRIGGER_UNIT_PURCHASED, 1, {0}, kNone, false};
constexpr AddSpec kUnitRotated = {TRIGGER_UNIT_ROTATED, 1, {0}, kNone, false};
constexpr AddSpec kUnitSelected = {TRIGGER_UNIT_SELECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitDeselected = {TRIGGER_UNIT_DESELECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitSupplied = {TRIGGER_UNIT_SUPPLIED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kUnitInstantSupplied = {TRIGGER_UNIT_INSTANT_SUPPLIED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kButtonSelected = {TRIGGER_INTERACTION_BUTTON_SELECTED, 4, {0, 1, 2, 3}, kNone, false};
constexpr AddSpec kButtonDeselected = {TRIGGER_INTERACTION_BUTTON_DESELECTED, 4, {0, 1, 2, 3}, kNone, false};
constexpr AddSpec kMineDetected = {TRIGGER_MINE_DETECTED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kMineDisarmed = {TRIGGER_MINE_DISARMED, 1, {0}, kNone, false};
constexpr AddSpec kMineTriggered = {TRIGGER_MINE_TRIGGERED, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kSquadDestroyed = {TRIGGER_SQUAD_DESTROYED, 1, {0}, kNone, false};
constexpr AddSpec kPlayerSquadDestroyed = {TRIGGER_PLAYER_SQUAD_DESTROYED, 1, {0}, kNone, false};
constexpr AddSpec kBridgeRepair = {TRIGGER_BRIDGE_REPAIR, 3, {0, 1, 2}, kNone, false};
constexpr AddSpec kBridgeDetonate = {TRIGGER_BRIDGE_DETONATE, 3, {0, 1, 2}, kNone, false};
// Used by two rows, so addOnTransformedTrigger and addOnSwitchTrigger build identical records.
constexpr AddSpec kTransformed = {TRIGGER_TRANSFORMED, 3, {0, 1, 2}, kNone, false};
// Five numbers fill slots 0 to 4, the most an AddSpec can hold.
constexpr AddSpec kSmoke = {TRIGGER_SMOKE, 5, {0, 1, 2, 3, 4}, kNone, false};
// Skips slot 2: the numbers 5, 6, 7, 8 land in params 0, 1, 3 and 4, and params[2] stays at -1.
// kSpawnUnit and kRadar do the same.
constexpr AddSpec kAirstrike = {TRIGGER_AIRSTRIKE, 4, {0, 1, 3, 4}, kNone, false};
constexpr AddSpec kDropUnit = {TRIGGER_DROP_UNIT, 5, {0, 1, 2, 3, 4}, kNone, false};
constexpr AddSpec kSpawnUnit = {TRIGGER_SPAWN_UNIT, 4, {0, 1, 3, 4}, kNone, false};
constexpr AddSpec kRadar = {TRIGGER_RADAR, 4, {0, 1, 3, 4}, kNone, false};

constexpr BindingCall kClass = BindingCall::ClassFunction;
// For the add rows, whose optional id comes after the arguments named by the letters. The other
// functions have no optional arguments and use kRefused.
constexpr BindingExtras kIgnored = BindingExtras::Ignored;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// The letters have to agree with the spec: an n for each of its numbers, a b if it has a flag,
// then the s of the function name. Nothing here compares the two.
#define DF_ADD_ROW(name, args, spec) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kIgnored, false, addTrigger<spec> }

// Rows are written out in full where the function is not a template instance or where the label
// differs from the Lua name.
const BindingRow kRows[] = {
    DF_ADD_ROW(addOnGameStartTrigger, "s", kGameStart),
    DF_ADD_ROW(addOnGameResumeTrigger, "s", kGameResume),
    DF_ADD_ROW(addOnTurnStartTrigger, "nnns", kTurnStart),
    DF_ADD_ROW(addOnTurnEndTrigger, "nnns", kTurnEnd),
    {"ScriptManager", "addOnEnterTileTrigger", "ScriptManager.addOnEnterTileTrigger", kClass, "nnnnnbs", kIgnored,
     false, addOnEnterTileTrigger},
    {"ScriptManager", "addOnMovedToTileTrigger", "ScriptManager.addOnMovedToTileTrigger", kClass, "nnnnnbs", kIgnored,
     false, addOnMovedToTileTrigger},
    DF_ADD_ROW(addOnTileSelectedTrigger, "nnns", kTileSelected),
    DF_ADD_ROW(addOnTileDeselectedTrigger, "nnns", kTileDeselected),
    DF_ADD_ROW(addOnUnitDestroyedTrigger, "nnns", kUnitDestroyed),
    DF_ADD_ROW(addOnUnitCapturedTrigger, "nnns", kUnitCaptured),
    DF_ADD_ROW(addOnUnitCreatedTrigger, "nns", kUnitCreated),
    DF_ADD_ROW(addOnUnitHasAttackedTrigger, "nnns", kUnitHasAttacked),
    DF_ADD_ROW(addOnUnitSightedTrigger, "nnnbs", kUnitSighted),
    DF_ADD_ROW(addOnUnitOccupiedTrigger, "nnns", kUnitOccupied),
    DF_ADD_ROW(addOnUnitMovedTrigger, "nnns", kUnitMoved),
    DF_ADD_ROW(addOnBunkerClearedTrigger, "nnns", kBunkerCleared),
    DF_ADD_ROW(addOnAiCalculationTrigger, "bs", kAiCalculation),
    DF_ADD_ROW(addOnOrderDefendHelpTrigger, "s", kOrderDefendHelp),
    DF_ADD_ROW(addOnOrderCantCaptureTrigger, "s", kOrderCantCapture),
    DF_ADD_ROW(addOnUnitBySonarDetectedTrigger, "nnns", kBySonarDetected),
    DF_ADD_ROW(addOnUnitUnloadedTrigger, "nnns", kUnitUnloaded),
    DF_ADD_ROW(addOnUnitPurchasedTrigger, "ns", kUnitPurchased),
    DF_ADD_ROW(addOnUnitRotatedTrigger, "ns", kUnitRotated),
    DF_ADD_ROW(addOnUnitSelectedTrigger, "nnns", kUnitSelected),
    DF_ADD_ROW(addOnUnitDeselectedTrigger, "nnns", kUnitDeselected),
    DF_ADD_ROW(addOnUnitSuppliedTrigger, "nnns", kUnitSupplied),
    DF_ADD_ROW(addOnUnitInstantSuppliedTrigger, "nnns", kUnitInstantSupplied),
    DF_ADD_ROW(addOnInteractionButtonSelectedTrigger, "nnnns", kButtonSelected),
    DF_ADD_ROW(addOnInteractionButtonDeselectedTrigger, "nnnns", kButtonDeselected),
    DF_ADD_ROW(addOnMineDetectedTrigger, "nnns", kMineDetected),
    DF_ADD_ROW(addOnMineDisamedTrigger, "ns", kMineDisarmed),
    DF_ADD_ROW(addOnMineTriggeredTrigger, "nnns", kMineTriggered),
    DF_ADD_ROW(addOnSquadDestroyedTrigger, "ns", kSquadDestroyed),
    DF_ADD_ROW(addOnPlayerSquadDestroyedTrigger, "ns", kPlayerSquadDestroyed),
    DF_ADD_ROW(addOnBridgeRepairTrigger, "nnns", kBridgeRepair),
    DF_ADD_ROW(addOnBridgeDetonateTrigger, "nnns", kBridgeDetonate),
    DF_ADD_ROW(addOnTransformedTrigger, "nnns", kTransformed),
    DF_ADD_ROW(addOnSwitchTrigger, "nnns", kTransformed),
    DF_ADD_ROW(addOnSmokeTrigger, "nnnnns", kSmoke),
    DF_ADD_ROW(addOnAirstrikeTrigger, "nnnns", kAirstrike),
    {"ScriptManager", "addOnDropUnitTrigger", "ScriptManager.DropUnitTrigger", kClass, "nnnnns", kIgnored, false,
     addTrigger<kDropUnit>},
    DF_ADD_ROW(addOnSpawnUnitTrigger, "nnnns", kSpawnUnit),
    DF_ADD_ROW(addOnRadarTrigger, "nnnns", kRadar),
    {"ScriptManager", "removeTrigger", "ScriptManager.removeTrigger", kClass, "s", kRefused, false, removeTrigger},
    {"ScriptManager", "removeAllTriggers", "ScriptManager.removeAllTriggers()", kClass, "", kRefused, false,
     removeAllTriggers},
    {"ScriptManager", "addTriggerTile", "ScriptManager.addTriggerTile", kClass, "snn", kRefused, false, addTriggerTile},
    {"ScriptManager", "addTriggerRadius", "ScriptManager.addTriggerRadius", kClass, "snnn", kRefused, false,
     addTriggerRadius},
    {"ScriptManager", "addTriggerLine", "ScriptManager.addTriggerLine", kClass, "snnnn", kRefused, false,
     addTriggerLine},
};

#undef DF_ADD_ROW

// Both functions can yield, hence the true in each row; no row of the trigger table does.
const BindingRow kPauseRows[] = {
    {"ScriptManager", "wait", "ScriptManager.wait", kClass, "n", kRefused, true, wait},
    {"ScriptManager", "waitForCompletion", "ScriptManager.waitForCompletion", kClass, "n", kRefused, true,
     waitForCompletion},
};

}  // namespace

// Only these two objects lead out of the unnamed namespace, and their counts follow the arrays
// when rows are added.
const BindingRows kTriggerBindings = {kRows, sizeof kRows / sizeof kRows[0]};
const BindingRows kPauseBindings = {kPauseRows, sizeof kPauseRows / sizeof kPauseRows[0]};

}  // namespace dunefront
