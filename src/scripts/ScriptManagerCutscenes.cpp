// Cut scenes, skipping them, deferred script functions and the blocking of the interface.
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "lua/LuaEngine.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/tasks/AbstractScriptTask.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"

using dunefront::Utility;

namespace {

// A script whose callbacks keep starting blocking tasks would keep the skip going for ever;
// no real cut scene comes near this many tasks.
constexpr int kMaxSkipRounds = 1000;

Context* appContext() { return Utility::getApplicationContext(); }

void setAnimationSpeed(float speed) {
  if (Context* context = appContext()) context->setFloat("animation.speed", speed);
}

// The profile value is inverted: a setting of 0.25 gives an animation speed of 0.75, and 0 gives
// 1.0.
float profileAnimationSpeed() { return 1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed(); }

void send(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }

void sendButtonEvents(bool enable) {
  send(enable ? EVENT_MENU_BUTTON_ENABLE : EVENT_MENU_BUTTON_DISABLE);
  send(enable ? EVENT_END_TURN_BUTTON_ENABLE : EVENT_END_TURN_BUTTON_DISABLE);
  send(enable ? EVENT_ZOOM_BUTTONS_ENABLE : EVENT_ZOOM_BUTTONS_DISABLE);
}

GlobalAbilitiesMenu* abilitiesMenu() {
  GlobalHud* hud = GameScene::getGlobalHud();
  return hud != nullptr ? hud->getGlobalAbilityMenu() : nullptr;
}

}  // namespace

// The mode check makes a second start harmless: only the change from 0 to 1 raises the block
// count, so the single decrement in stopCutscene balances it.
void ScriptManager::startCutscene() {
  Context* context = appContext();
  if (context == nullptr || context->getInt("cutscene.mode") != 0) return;
  Utility::incrementBlockCount();
  context->setInt("cutscene.mode", 1);
  send(EVENT_CUTSCENE_STARTED);
  setAnimationSpeed(1.0f);
}

void ScriptManager::stopCutscene() {
  Context* context = appContext();
  if (context == nullptr || context->getInt("cutscene.mode") != 1) return;
  context->setInt("cutscene.mode", 0);
  send(EVENT_CUTSCENE_STOPPED);
  // Undoes the fixed speed of 1.0 from startCutscene by reading the profile again, so a setting
  // changed during the scene takes effect here.
  setAnimationSpeed(profileAnimationSpeed());
  Utility::decrementBlockCount();
}

// Finishes the running tasks one by one until the table is empty. Each finish can run script
// callbacks that start further tasks, so the loop takes the first entry anew every round instead
// of iterating over the map. It also ends when this object is no longer the shared instance, or
// after 1000 finished tasks.
void ScriptManager::skipCutscene() {
  // A callback may end the match and purge the host; it lives until the skip is over.
  retain();
  skippingCutscene = true;
  dismissSubtitle();
  if (luaEngine != nullptr) luaEngine->skipEngine();
  int rounds = 0;
  while (!tasks.empty() && sharedInstance_ == this) {
    if (++rounds > kMaxSkipRounds) {
      cocos2d::log("Error: the cut-scene skip stops after %d tasks; %zu tasks still run", kMaxSkipRounds,
                   tasks.size());
      break;
    }
    // Set again in every round, because a callback from the round before may have changed the
    // speed, as startCutscene and stopCutscene do.
    setAnimationSpeed(0.0f);
    // The id is copied and the task retained because the finish may erase the table entry, while
    // both are still needed afterwards.
    const std::string id = tasks.begin()->first;
    AbstractScriptTask* task = tasks.begin()->second;
    task->retain();
    task->instantFinish();
    const auto left = tasks.find(id);
    // The pointer is compared as well as the id: a callback may have started a new task under the
    // same id, and that one must get its own round.
    if (left != tasks.end() && left->second == task) {
      // Its end was reported before, or never reaches the table: without this the skip would
      // finish the same task for ever. A coroutine still waiting on it goes on.
      cocos2d::log("Warning: script task %s stayed after its instant finish; the skip removes it", id.c_str());
      const int handle = task->getTaskHandle();
      tasks.erase(left);
      task->release();
      if (handle != 0 && isValidHandle(handle)) fireHandleFinished(handle);
    }
    task->release();
    if (luaEngine != nullptr && sharedInstance_ == this) luaEngine->skipEngine();
  }
  // Cleared before the continue function runs, so that a continueAfterCutscene call made from
  // there executes at once instead of being stored.
  skippingCutscene = false;
  // A false flag suppresses the restore for one skip only; it is set back to true here for the
  // next.
  if (restoreAnimationSpeed) {
    setAnimationSpeed(profileAnimationSpeed());
  } else {
    restoreAnimationSpeed = true;
  }
  if (!continueFunction.empty() && luaEngine != nullptr && sharedInstance_ == this) {
    // Copied and cleared first, so that a nested skip started by the function can't run it a
    // second time.
    const std::string function = continueFunction;
    continueFunction.clear();
    luaEngine->executeFunction(function);
  }
  if (!Utility::isUIBlocked()) sendButtonEvents(true);
  // Must stay the last statement, since it may drop the last reference to this object.
  release();
}

// During a skip the name is only stored, and skipCutscene runs it once the tasks are done. A later
// call replaces the stored name, and an empty one cancels it.
void ScriptManager::continueAfterCutscene(const std::string& functionName) {
  if (skippingCutscene) {
    continueFunction = functionName;
    return;
  }
  if (!functionName.empty() && luaEngine != nullptr) luaEngine->executeFunction(functionName);
}

void ScriptManager::callFunctionForPlayer(int playerIndex, const std::string& functionName) {
  if (functionName.empty()) return;
  CCPlayerList* players = MatchPlayers::playerList();
  if (players == nullptr || playerIndex < 0 || playerIndex >= players->count()) return;
  Player* player = players->getPlayer(playerIndex);
  if (player == nullptr) return;
  // Runs now if it is the player's turn; otherwise the name is handed to the player object for
  // later.
  if (player->isMyTurn()) {
    if (luaEngine != nullptr) luaEngine->executeFunction(functionName);
  } else {
    player->addDelayedScriptFunc(functionName);
  }
}

// Calls are counted, not latched: two blocking calls need two unblocking ones before the count is
// back where it was.
void ScriptManager::blockUI(bool block) {
  GlobalAbilitiesMenu* menu = abilitiesMenu();
  if (block) {
    Utility::incrementBlockCount();
    if (menu != nullptr) menu->hideGlobalAbilitesMenu(true);
  } else {
    Utility::decrementBlockCount();
    if (menu != nullptr) menu->showGlobalAbilitesMenu();
  }
  sendButtonEvents(!block);
}

// Unlike blockUI, this holds at most one block however often it is called, and leaves the menu and
// the buttons alone.
void ScriptManager::blockInputOnce() {
  if (inputBlockedOnce) return;
  Utility::incrementBlockCount();
  inputBlockedOnce = true;
}

void ScriptManager::unblockInputOnce() {
  if (!inputBlockedOnce) return;
  Utility::decrementBlockCount();
  inputBlockedOnce = false;
}
