/*
 * Translates script calls about the interface into actions on it. Three routes recur: a call on
 * the script host, an event through GameEventDispatcher, and a task for the current map; markers,
 * sounds and the gold animation are reached directly. Helpers at the top hold the null checks for
 * players, tiles and the map, and macros stamp out many of the functions that only forward.
 * canSeeTile and isMouseControl push a boolean, the others return kNoValue. The tables at the end
 * attach script names and argument patterns, and group() packs them for export.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "scripts/InterfaceBindings.h"
#include "scripts/ScriptManager.h"
#include "sound/SoundSystem.h"

// The interface functions of mission scripts. The host's operations do the work; a call without
// a host changes nothing. Each run function reads its arguments before it acts.

namespace dunefront {
namespace {

ScriptManager* host() { return ScriptManager::sharedInstance(); }

// Lua numbers are narrowed to float here, and lua_tonumber yields 0 for a value it cannot convert.
float argFloat(lua_State* L, int index) { return static_cast<float>(lua_tonumber(L, index)); }

void send(GameEvent event, int arg1 = 0, int arg2 = 0) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(event, arg1, arg2));
}

// Guards the three end-of-game functions, so they announce an ending only while "game.state" is 1.
// A missing context counts as not running.
bool gameRuns() {
  Context* context = Utility::getApplicationContext();
  return context != nullptr && context->getInt("game.state") == 1;
}

// Looks up by place in the player list, counted from 0; a place outside the list gives null rather
// than reaching getPlayer.
Player* playerAt(int index) {
  CCPlayerList* players = MatchPlayers::playerList();
  if (players == nullptr || index < 0 || index >= players->count()) return nullptr;
  return players->getPlayer(index);
}

// Walks the players in list order and returns the first for which match holds, or null. Null
// entries are skipped before match runs, so the predicates may use their player unchecked.
template <class Match>
Player* firstPlayer(Match match) {
  CCPlayerList* players = MatchPlayers::playerList();
  if (players == nullptr) return nullptr;
  for (int i = 0; i < players->count(); ++i) {
    Player* player = players->getPlayer(i);
    if (player != nullptr && match(player)) return player;
  }
  return nullptr;
}

// Sends the same event and arguments as endGame, but tied to one player. A search that found
// nobody passes null, and then nothing is sent.
void endGameFor(Player* player) {
  if (player != nullptr) {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_GAME_OVER, 1, 0, player));
  }
}

// Gives null without a map, so the marker functions need one test for both a missing map and a
// missing tile.
HexTile* mapTile(int x, int y) { return HexMap::currentMap != nullptr ? HexMap::currentMap->getTile(x, y) : nullptr; }

void sendMapTask(TaskIdentifier task, int param1, int param2) {
  if (HexMap::currentMap != nullptr) HexMap::currentMap->scheduleTask(TaskData(task, param1, param2));
}

// Game end and visibility.

int endGame(lua_State*) {
  if (gameRuns()) send(EVENT_GAME_OVER, 1, 0);
  return kNoValue;
}

int endMultiplayerGame(lua_State* L) {
  const int index = argInt(L, 2);
  // Compares with the index the player itself reports, whereas playerAt uses the place in the
  // list.
  if (gameRuns()) endGameFor(firstPlayer([&](Player* p) { return p->getPlayerIndex() == index; }));
  return kNoValue;
}

int endMultiplayerGameByFaction(lua_State* L) {
  const int faction = argInt(L, 2);
  // If two players share the faction, the one earlier in the list is meant.
  if (gameRuns()) endGameFor(firstPlayer([&](Player* p) { return p->getFractionId() == faction; }));
  return kNoValue;
}

int canSeeTile(lua_State* L) {
  Player* player = playerAt(argInt(L, 2));
  return pushBool(L, player != nullptr && player->canSeeTileAt(argInt(L, 3), argInt(L, 4)));
}

int blockInputOnce(lua_State*) {
  if (host()) host()->blockInputOnce();
  return kNoValue;
}

int unblockInputOnce(lua_State*) {
  if (host()) host()->unblockInputOnce();
  return kNoValue;
}

// Animation speed, markers and cut scenes.

int setAnimationSpeed(lua_State* L) {
  // The script function endTurn writes the same key, so a script has to set its speed again after
  // calling it.
  if (Context* context = Utility::getApplicationContext()) context->setFloat("animation.speed", argFloat(L, 2));
  return kNoValue;
}

// Anything but a boolean reads as the default.
bool optionalFlag(lua_State* L, int index, bool fallback) {
  // The type is tested first because lua_toboolean alone would turn a missing argument into false
  // and the number 0 into true. With a fallback of true, both give true here.
  return lua_type(L, index) == LUA_TBOOLEAN ? lua_toboolean(L, index) != 0 : fallback;
}

void showMarker(HexTile* tile, float scale, bool lowLayer, bool objectLayer) {
  if (tile == nullptr) return;
  tile->showHighlightMarker(scale, lowLayer, objectLayer);
  // A marked enemy in hiding would point at an empty tile.
  Unit* first = tile->getFirstUnit();
  if (first == nullptr || !first->isCamouflaged()) return;
  Player* owner = first->getPlayer();
  // The profile player's own hidden unit stays hidden. The separate null test matters when there
  // is no profile player either: two nulls would compare equal and leave an ownerless unit
  // camouflaged.
  if (owner == nullptr || owner != Utility::getProfilePlayer()) first->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1, 0));
}

int showMarkerAt(lua_State* L) {
  // The scale is fixed at 1; without flags the low layer is on and the object layer off.
  showMarker(mapTile(argInt(L, 2), argInt(L, 3)), 1.0f, optionalFlag(L, 4, true), optionalFlag(L, 5, false));
  return kNoValue;
}

int showScaledMarkerAt(lua_State* L) {
  // The scale takes slot 4, which moves both flags one slot further than in showMarkerAt.
  showMarker(mapTile(argInt(L, 2), argInt(L, 3)), argFloat(L, 4), optionalFlag(L, 5, true), optionalFlag(L, 6, false));
  return kNoValue;
}

int hideMarkerAt(lua_State* L) {
  if (HexTile* tile = mapTile(argInt(L, 2), argInt(L, 3))) tile->hideHighlightMarker();
  return kNoValue;
}

int removeAllMarkers(lua_State*) {
  HexMap* map = HexMap::currentMap;
  if (map == nullptr) return kNoValue;
  // No record of the marked tiles is kept here, so the whole grid is swept: a map of 30 by 20
  // means 600 lookups. Coordinates that yield no tile are skipped.
  for (int x = 0; x < map->getMapWidth(); ++x) {
    for (int y = 0; y < map->getMapHeight(); ++y) {
      if (HexTile* tile = map->getTile(x, y)) tile->hideHighlightMarker();
    }
  }
  return kNoValue;
}

int startCutscene(lua_State*) {
  ScriptManager::startCutscene();
  return kNoValue;
}

int stopCutscene(lua_State*) {
  ScriptManager::stopCutscene();
  return kNoValue;
}

int continueAfterCutscene(lua_State* L) {
  if (host()) host()->continueAfterCutscene(argString(L, 2));
  return kNoValue;
}

int runForPlayer(lua_State* L) {
  if (host()) host()->callFunctionForPlayer(argInt(L, 2), argString(L, 3));
  return kNoValue;
}

int blockUI(lua_State* L) {
  if (host()) host()->blockUI(argBool(L, 2));
  return kNoValue;
}

// Interaction-button block.

int blockInteractionButton(lua_State* L) {
  // Blocking goes to the host, separate from the enable and disable events further down.
  if (host()) host()->blockInteractionButton(argInt(L, 2));
  return kNoValue;
}

int unblockInteractionButton(lua_State* L) {
  if (host()) host()->unblockInteractionButton(argInt(L, 2));
  return kNoValue;
}

// HUD buttons: one event each, for the HUD to act on.

#define DF_EVENT_FUNCTION(name, event) \
  int name(lua_State*) {               \
    send(event);                       \
    return kNoValue;                   \
  }
// Each line defines a function of the given name that sends its event with both arguments 0:
// enableEndTurnButton sends EVENT_END_TURN_BUTTON_ENABLE.
DF_EVENT_FUNCTION(enableEndTurnButton, EVENT_END_TURN_BUTTON_ENABLE)
DF_EVENT_FUNCTION(disableEndTurnButton, EVENT_END_TURN_BUTTON_DISABLE)
DF_EVENT_FUNCTION(enableSkipCutsceneButton, EVENT_SKIP_CUTSCENE_BUTTON_ENABLE)
DF_EVENT_FUNCTION(disableSkipCutsceneButton, EVENT_SKIP_CUTSCENE_BUTTON_DISABLE)
DF_EVENT_FUNCTION(enableSkipReplayButton, EVENT_SKIP_REPLAY_BUTTON_ENABLE)
DF_EVENT_FUNCTION(disableSkipReplayButton, EVENT_SKIP_REPLAY_BUTTON_DISABLE)
DF_EVENT_FUNCTION(startHighlightingEndTurnButton, EVENT_END_TURN_BUTTON_HIGHLIGHT_START)
DF_EVENT_FUNCTION(stopHighlightingEndTurnButton, EVENT_END_TURN_BUTTON_HIGHLIGHT_STOP)
#undef DF_EVENT_FUNCTION

// Interaction bar: the unit id is -1 (every unit) when absent or not a number.

int enableInteractionButton(lua_State* L) {
  // The button goes in the first event argument and the unit in the second: a script call with 3
  // sends 3 and -1, one with 3 and 17 sends 3 and 17.
  send(EVENT_INTERACTION_BUTTON_ENABLE, argInt(L, 2), argOptionalInt(L, 3, -1));
  return kNoValue;
}

int disableInteractionButton(lua_State* L) {
  send(EVENT_INTERACTION_BUTTON_DISABLE, argInt(L, 2), argOptionalInt(L, 3, -1));
  return kNoValue;
}

int enableAllInteractionButtons(lua_State* L) {
  // No button is named, so the first event argument stays 0 and the unit id moves up to slot 2.
  send(EVENT_ALL_INTERACTION_BUTTONS_ENABLE, 0, argOptionalInt(L, 2, -1));
  return kNoValue;
}

int disableAllInteractionButtons(lua_State* L) {
  send(EVENT_ALL_INTERACTION_BUTTONS_DISABLE, 0, argOptionalInt(L, 2, -1));
  return kNoValue;
}

int startHighlightingInteractionButton(lua_State* L) {
  const int tag = argInt(L, 2);
  // Tag 0 is valid; a negative one is dropped before it becomes an event.
  if (tag >= 0) send(EVENT_INTERACTION_BUTTON_HIGHLIGHT_START, tag, 0);
  return kNoValue;
}

int stopHighlightingInteractionButton(lua_State* L) {
  const int tag = argInt(L, 2);
  if (tag >= 0) send(EVENT_INTERACTION_BUTTON_HIGHLIGHT_STOP, tag, 0);
  return kNoValue;
}

int activateInteractionButton(lua_State* L) {
  if (host()) host()->activateInteractionButton(argInt(L, 2));
  return kNoValue;
}

int activateSwitchButton(lua_State* L) {
  if (host()) host()->activateSwitchButton(argInt(L, 2));
  return kNoValue;
}

// Global abilities.

#define DF_HOST_ID(name)                    \
  int name(lua_State* L) {                  \
    if (host()) host()->name(argInt(L, 2)); \
    return kNoValue;                        \
  }
// The name serves as both the script function and the host method it calls, so the two must match
// or the file does not compile. setCostGlobalAbility, for one, passes slot 2 as the first argument
// and slot 3 as the second.
#define DF_HOST_ID_VALUE(name)                            \
  int name(lua_State* L) {                                \
    if (host()) host()->name(argInt(L, 2), argInt(L, 3)); \
    return kNoValue;                                      \
  }
#define DF_HOST(name)        \
  int name(lua_State*) {     \
    if (host()) host()->name(); \
    return kNoValue;         \
  }
// A new function takes a line here and a row in a table below; without the row scripts cannot
// reach it.
DF_HOST_ID(blockGlobalAbilityButton)
DF_HOST_ID(unblockGlobalAbilityButton)
DF_HOST_ID(enableGlobalAbilityButton)
DF_HOST_ID(disableGlobalAbilityButton)
DF_HOST_ID(startHighlightingGlobalAbilityButton)
DF_HOST_ID(stopHighlightingGlobalAbilityButton)
DF_HOST_ID_VALUE(setMaxUsesGlobalAbility)
DF_HOST_ID_VALUE(setCurrentCooldownGlobalAbility)
DF_HOST_ID_VALUE(setMaxCooldownGlobalAbility)
DF_HOST_ID_VALUE(setCostGrowthRateGlobalAbility)
DF_HOST_ID_VALUE(setCostGlobalAbility)
DF_HOST_ID_VALUE(setUseCntGlobalAbility)
DF_HOST(blockGlobalAbilityMenu)
DF_HOST(enableGlobalAbilityMenu)
DF_HOST(disableGlobalAbilityMenu)
DF_HOST(startHighlightingGlobalAbilityMenu)
DF_HOST(stopHighlightingGlobalAbilityMenu)
DF_HOST(openGlobalAbilityMenu)
DF_HOST(closeGlobalAbilityMenu)

// The finger.

int showFingerAtTile(lua_State* L) {
  if (host()) host()->showFingerAtTile(argInt(L, 2), argInt(L, 3), argFloat(L, 4));
  return kNoValue;
}

int showFingerAtUnit(lua_State* L) {
  if (host()) host()->showFingerAtUnit(argInt(L, 2), argFloat(L, 3));
  return kNoValue;
}

// The forwarding macros serve the finger functions as well, so they are undefined only after this
// section.
DF_HOST_ID_VALUE(moveFingerToTile)
DF_HOST_ID(moveFingerToUnit)
DF_HOST(clickFinger)
DF_HOST(stopFingerClicks)
DF_HOST(hideFinger)
DF_HOST(openShop)

int loopFingerClicks(lua_State* L) {
  // Written by hand because the macros read ints and would lose the fraction.
  if (host()) host()->loopFingerClicks(argFloat(L, 2));
  return kNoValue;
}

#undef DF_HOST_ID
#undef DF_HOST_ID_VALUE
#undef DF_HOST

// Sound, gold and tappable tiles.

int playSound(lua_State* L) {
  if (velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance()) sound->playSound(argString(L, 2));
  return kNoValue;
}

int showGoldAnimation(lua_State* L) {
  GoldAnimation::sharedInstance()->showAnimation(argInt(L, 2), argInt(L, 3), argInt(L, 4));
  return kNoValue;
}

int disableAllTilesExcept(lua_State* L) {
  const int x = argInt(L, 2);
  const int y = argInt(L, 3);
  // The order matters: the tile is enabled after the blanket disable, which would otherwise switch
  // it off again. Scripts open further tiles with enableAdditionalTile.
  sendMapTask(TASK_DISABLE_MAP_TILES, 0, 0);
  sendMapTask(TASK_ENABLE_MAP_TILE, x, y);
  return kNoValue;
}

int enableAdditionalTile(lua_State* L) {
  // Sends no disable first, so tiles opened earlier are left as they are.
  sendMapTask(TASK_ENABLE_MAP_TILE, argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

int enableAllTiles(lua_State*) {
  sendMapTask(TASK_DISABLE_MAP_TILES, 0, 0);
  return kNoValue;
}

// Controllers: placeholders on this platform, and the pointer kind.

int controllerPlaceholder(lua_State*) { return kNoValue; }

int isMouseControl(lua_State* L) {
  const int platform = qzutil::Framework::getPlatform();
  // Platform values 4, 5, 7 and 8 count as mouse control; 6 and the rest give false.
  return pushBool(L, platform == 4 || platform == 5 || platform == 7 || platform == 8);
}

constexpr BindingCall kClass = BindingCall::ClassFunction;
// Used for the controller placeholders and isMouseControl, whose rows also have an empty pattern
// and ignore extras.
constexpr BindingCall kUnchecked = BindingCall::Unchecked;
constexpr BindingExtras kRefused = BindingExtras::Refused;
constexpr BindingExtras kIgnored = BindingExtras::Ignored;

// The function's name gives the script name, the error text and the function itself, so renaming
// the function also renames what scripts call.
#define DF_ROW(name, args) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kRefused, false, name }
// For functions that read slots past the required ones or tolerate surplus arguments: showMarkerAt
// requires two numbers and reads its flags from slots 4 and 5 itself.
#define DF_LOOSE_ROW(name, args) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, kIgnored, false, name }
// For an error text that differs from the script name: scripts call blockInteractionButton, but
// its row carries "ScriptManager.blockButton".
#define DF_NAMED_ROW(name, errorName, args) \
  { "ScriptManager", #name, errorName, kClass, args, kRefused, false, name }
// Here the name is only turned into strings: the row points at controllerPlaceholder, so no
// function of that name has to exist.
#define DF_PLACEHOLDER_ROW(name) \
  { "ScriptManager", #name, "ScriptManager." #name, kUnchecked, "", kIgnored, false, controllerPlaceholder }

const BindingRow kGameEndRows[] = {
    DF_ROW(endGame, ""),
    DF_ROW(endMultiplayerGame, "n"),
    DF_NAMED_ROW(endMultiplayerGameByFaction, "ScriptManager.endMultiplayerGameFaction", "n"),
    DF_ROW(canSeeTile, "nnn"),
    DF_ROW(blockInputOnce, ""),
    DF_ROW(unblockInputOnce, ""),
};

// The marker's two layer flags are read leniently, and anything after them is ignored.
const BindingRow kCutsceneRows[] = {
    DF_ROW(setAnimationSpeed, "n"),
    DF_LOOSE_ROW(showMarkerAt, "nn"),
    DF_LOOSE_ROW(showScaledMarkerAt, "nnn"),
    DF_ROW(hideMarkerAt, "nn"),
    DF_ROW(removeAllMarkers, ""),
    DF_ROW(startCutscene, ""),
    DF_ROW(stopCutscene, ""),
    DF_ROW(continueAfterCutscene, "s"),
    DF_ROW(runForPlayer, "ns"),
    DF_ROW(blockUI, "b"),
};

const BindingRow kButtonBlockRows[] = {
    DF_NAMED_ROW(blockInteractionButton, "ScriptManager.blockButton", "n"),
    DF_ROW(unblockInteractionButton, "n"),
};

// Holds event senders and host forwarders side by side. openShop, though defined among the finger
// functions, has its row in kControllerRows.
const BindingRow kHudRows[] = {
    DF_ROW(enableEndTurnButton, ""),
    DF_ROW(disableEndTurnButton, ""),
    DF_ROW(enableSkipCutsceneButton, ""),
    DF_ROW(disableSkipCutsceneButton, ""),
    DF_ROW(enableSkipReplayButton, ""),
    DF_ROW(disableSkipReplayButton, ""),
    DF_LOOSE_ROW(enableInteractionButton, "no"),
    DF_LOOSE_ROW(disableInteractionButton, "no"),
    DF_ROW(enableAllInteractionButtons, "o"),
    DF_ROW(disableAllInteractionButtons, "o"),
    DF_ROW(startHighlightingInteractionButton, "n"),
    DF_ROW(stopHighlightingInteractionButton, "n"),
    DF_ROW(startHighlightingEndTurnButton, ""),
    DF_ROW(stopHighlightingEndTurnButton, ""),
    DF_ROW(blockGlobalAbilityButton, "n"),
    DF_ROW(unblockGlobalAbilityButton, "n"),
    DF_ROW(enableGlobalAbilityButton, "n"),
    DF_NAMED_ROW(disableGlobalAbilityButton, "ScriptManager.disalbeGlobalAbilityButton", "n"),
    DF_ROW(startHighlightingGlobalAbilityButton, "n"),
    DF_ROW(stopHighlightingGlobalAbilityButton, "n"),
    DF_NAMED_ROW(setMaxUsesGlobalAbility, "ScriptManager.setMaxUsesGlobalAbilityButton", "nn"),
    DF_NAMED_ROW(setCurrentCooldownGlobalAbility, "ScriptManager.setCurrentCooldownGlobalAbilityButton", "nn"),
    DF_NAMED_ROW(setMaxCooldownGlobalAbility, "ScriptManager.setMaxCooldownGlobalAbilityButton", "nn"),
    DF_NAMED_ROW(setCostGrowthRateGlobalAbility, "ScriptManager.setCostGrowthRateGlobalAbilityButton", "nn"),
    DF_NAMED_ROW(setCostGlobalAbility, "ScriptManager.setCostGlobalAbilityButton", "nn"),
    DF_NAMED_ROW(setUseCntGlobalAbility, "ScriptManager.setUseCntGlobalAbilityButton", "nn"),
    DF_ROW(blockGlobalAbilityMenu, ""),
    DF_ROW(enableGlobalAbilityMenu, ""),
    DF_ROW(disableGlobalAbilityMenu, ""),
    DF_ROW(startHighlightingGlobalAbilityMenu, ""),
    DF_ROW(stopHighlightingGlobalAbilityMenu, ""),
    DF_ROW(openGlobalAbilityMenu, ""),
    DF_ROW(closeGlobalAbilityMenu, ""),
    DF_ROW(showFingerAtTile, "nnn"),
    DF_ROW(showFingerAtUnit, "nn"),
    DF_ROW(moveFingerToTile, "nn"),
    DF_ROW(moveFingerToUnit, "n"),
    DF_ROW(clickFinger, ""),
    DF_ROW(loopFingerClicks, "n"),
    DF_ROW(stopFingerClicks, ""),
    DF_ROW(hideFinger, ""),
};

const BindingRow kTappableTileRows[] = {
    DF_ROW(playSound, "s"),
    DF_ROW(disableAllTilesExcept, "nn"),
    DF_ROW(enableAdditionalTile, "nn"),
    DF_ROW(enableAllTiles, ""),
};

// Besides the controller names this group registers activateSwitchButton,
// activateInteractionButton, showGoldAnimation, openShop and isMouseControl, which are defined in
// different sections above.
const BindingRow kControllerRows[] = {
    DF_ROW(activateSwitchButton, "n"),
    DF_ROW(showGoldAnimation, "nnn"),
    DF_ROW(openShop, ""),
    DF_PLACEHOLDER_ROW(isControllerConnected),
    DF_PLACEHOLDER_ROW(setControllerCursorEnabled),
    DF_PLACEHOLDER_ROW(setControllerCursorPosition),
    DF_PLACEHOLDER_ROW(showControllerButtonAtTile),
    DF_PLACEHOLDER_ROW(showControllerButtonAtUnit),
    DF_PLACEHOLDER_ROW(hideControllerButton),
    DF_PLACEHOLDER_ROW(addOnControllerConnectedTrigger),
    DF_PLACEHOLDER_ROW(addOnControllerDisconnectedTrigger),
    DF_PLACEHOLDER_ROW(addOnControllerButtonPressedTrigger),
    DF_PLACEHOLDER_ROW(addOnControllerButtonReleasedTrigger),
    DF_PLACEHOLDER_ROW(addOnControllerSelectedTileTrigger),
    DF_PLACEHOLDER_ROW(addOnControllerDeselectedTileTrigger),
    DF_ROW(activateInteractionButton, "n"),
    {"ScriptManager", "isMouseControl", "ScriptManager.isMouseControl", kUnchecked, "", kIgnored, false,
     isMouseControl},
};

#undef DF_ROW
#undef DF_LOOSE_ROW
#undef DF_NAMED_ROW
#undef DF_PLACEHOLDER_ROW

// The array's length is deduced, so a group's count follows its table: kButtonBlockRows gives 2.
template <size_t N>
constexpr BindingRows group(const BindingRow (&rows)[N]) {
  return {rows, N};
}

}  // namespace

const BindingRows kGameEndBindings = group(kGameEndRows);
const BindingRows kCutsceneBindings = group(kCutsceneRows);
const BindingRows kButtonBlockBindings = group(kButtonBlockRows);
const BindingRows kHudBindings = group(kHudRows);
const BindingRows kTappableTileBindings = group(kTappableTileRows);
const BindingRows kControllerBindings = group(kControllerRows);

}  // namespace dunefront
