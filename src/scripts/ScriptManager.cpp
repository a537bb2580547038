#include "scripts/ScriptManager.h"

#include "BackgroundMap/HexMap.h"
#include "actions/ActionManager.h"
#include "base/Dictionary.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "gamedata/LevelData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "lua/LuaRandom.h"
#include "platform/FileUtils.h"
#include "Popup.h"
#include "scenes/GameScene.h"
#include "scripts/PopupManager.h"
#include "scripts/PopupRelay.h"
#include "scripts/ScriptBindingTable.h"
#include "scripts/ScriptPopup.h"
#include "scripts/TriggerType.h"
#include "scripts/tasks/AbstractScriptTask.h"

ScriptManager* ScriptManager::sharedInstance_ = nullptr;

namespace {

const GameEvent kHostEvents[] = {
    EVENT_GAME_STARTED,
    EVENT_GAME_PAUSED,
    EVENT_GAME_UNPAUSED,
    EVENT_TURN_STARTED,
    EVENT_CUTSCENE_STARTED,
    EVENT_REPLAY_START,
    EVENT_UNIT_ENTERED_TILE,
    EVENT_MOVEMENT_FINISHED,
    EVENT_UNIT_UNLOADED_ONTO_TILE,
    EVENT_CAPTURE_FINISHED,
    EVENT_COMBAT_FINISHED,
    EVENT_SUPPLY_FINISHED,
    EVENT_INSTANT_SUPPLY,
    EVENT_LOADING_FINISHED,
    EVENT_UNLOADING_FINISHED,
    EVENT_UNIT_SIGHTED,
    EVENT_UNIT_CREATED,
    EVENT_UNIT_DESTROYED,
    EVENT_UNIT_SELECTED,
    EVENT_UNIT_DESELECTED,
    EVENT_UNIT_MARKED_AS_TARGET,
    EVENT_UNIT_UNMARKED_AS_TARGET,
    EVENT_TILE_SELECTED,
    EVENT_TILE_DESELECTED,
    EVENT_INTERACTION_BUTTON_SELECTED,
    EVENT_INTERACTION_BUTTON_DESELECTED,
    EVENT_BUNKER_CLEARED,
    EVENT_UNIT_SONAR_DETECTED,
    EVENT_MINE_DISARMED,
    EVENT_MINE_DETECTED,
    EVENT_MINE_TRIGGERED,
    EVENT_AI_ORDERS_START,
    EVENT_AI_ORDERS_CALCULATED,
    EVENT_UNIT_PURCHASED,
    EVENT_ORDER_DEFEND_HELP,
    EVENT_ORDER_CANT_CAPTURE,
    EVENT_SQUAD_DESTROYED,
    EVENT_PLAYER_SQUAD_DESTROYED,
    EVENT_AOE_COMBAT_FINISHED,
    EVENT_BRIDGE_REPAIRED,
    EVENT_BRIDGE_DETONATED,
    EVENT_UNIT_TRANSFORMED,
    EVENT_SMOKE_FINISHED,
    EVENT_GLOBAL_ABILITY_FINISHED,
    EVENT_UNIT_DESTROYED_ALT,
};

template <class T>
void releaseAndClear(T*& object) {
  if (object != nullptr) object->release();
  object = nullptr;
}

}  // namespace

void ScriptManager::createInstanceWithGameScene(GameScene* scene, bool fromSavegame) {
  if (sharedInstance_ != nullptr) return;
  sharedInstance_ = new ScriptManager();
  sharedInstance_->initWithGameScene(scene, fromSavegame);
}

void ScriptManager::purgeInstance() {
  ScriptManager* host = sharedInstance_;
  if (host == nullptr) return;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->getActionManager()->removeAllActionsFromTarget(host);
  director->getScheduler()->unscheduleAllForTarget(host);
  sharedInstance_ = nullptr;
  host->release();
}

ScriptManager::ScriptManager() : dictionary(cocos2d::__Dictionary::create()) {
  Node::init();
  dictionary->retain();
}

ScriptManager::~ScriptManager() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  for (auto& task : tasks) task.second->release();
  tasks.clear();
  // The finger's actions call back into the host: they go with it, and so do the sprites.
  for (cocos2d::Node* sprite : {finger, fingerShadow}) {
    if (sprite == nullptr) continue;
    sprite->stopAllActions();
    sprite->removeFromParentAndCleanup(true);
  }
  releaseAndClear(finger);
  releaseAndClear(fingerShadow);
  // The notification manager would keep showing the popup after the match, and its buttons
  // hold the relay: cut first, so a press during or after the dismissal reaches nothing.
  if (popupRelay != nullptr) popupRelay->cut();
  releaseAndClear(popupRelay);
  if (currentPopup != nullptr) currentPopup->getPopup()->dismiss();
  releaseAndClear(currentPopup);
  if (luaEngine != nullptr) {
    cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(luaEngine);
    // The match's script state goes with its host: no coroutine of this match resumes in the
    // next one on freed units.
    luaEngine->closeState();
  }
  hexMap = nullptr;
  for (Unit* unit : retainedUnits) unit->release();
  retainedUnits.clear();
  gameScene = nullptr;
  releaseAndClear(dictionary);
}

bool ScriptManager::initWithGameScene(GameScene* scene, bool fromSavegame) {
  hexMap = HexMap::currentMap;
  gameScene = scene;
  // A parameter the last match left unused would show up in this match's first text.
  PopupManager::sharedInstance()->preparePopupText();
  luaEngine = cocos2d::LuaEngine::getInstance();
  const int levelId = scene != nullptr ? scene->getLevelId() : -1;
  if (!luaEngine->resetState()) {
    cocos2d::log("Error: the mission script of level %d has no script state", levelId);
    return false;
  }
  // Apart from the rules' generator: a replay runs no triggers and must draw what the live turn
  // drew. The game's state is not read yet on a resume, so the level is all there is to seed
  // from.
  cocos2d::LuaRandom::seed(static_cast<uint32_t>(levelId));
  cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(luaEngine, 0, false);
  luaEngine->addLuaLoader(tolua_Loader);

  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) {
    cocos2d::log("Error: level %d is unknown; its mission script does not run", levelId);
    return false;
  }
  if (!executeScriptFile("lua/" + level->getScriptFilename(), luaEngine)) return false;
  registerEvents();
  if (!fromSavegame) runGameStartTriggers(levelId);
  return true;
}

bool ScriptManager::executeScriptFile(const std::string& fileName, cocos2d::LuaEngine* engine) {
  const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(fileName);
  if (fullPath.empty()) {
    cocos2d::log("Error: mission script %s not found", fileName.c_str());
    return false;
  }
  const size_t lua = fullPath.find("/lua/");
  engine->addSearchPath(lua == std::string::npos ? fullPath : fullPath.substr(0, lua));
  int result = 0;
  if (!engine->runScriptFile(fullPath, &result)) {
    cocos2d::log("Error: mission script %s did not run; the script host stops its set-up", fileName.c_str());
    return false;
  }
  if (result != 0) {
    cocos2d::log("Error: mission script %s answered %d; the script host stops its set-up", fileName.c_str(), result);
    return false;
  }
  return true;
}

void ScriptManager::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_ENDED, kTurnEndedPriority);
  for (GameEvent event : kHostEvents) dispatcher->registerEventReceiver(this, event, kEventPriority);
}

void ScriptManager::runGameStartTriggers(int levelId) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) return;
  // A copy: a trigger function may change the level's list.
  const std::vector<dunefront::LevelDataTrigger> triggers = level->getTriggerData();
  for (const dunefront::LevelDataTrigger& trigger : triggers) {
    if (trigger.type == TRIGGER_GAME_START) onGameStart(trigger, trigger.callback);
    // A game-start function may end the match and take the host with it.
    if (sharedInstance_ != this) return;
  }
}

bool ScriptManager::onGameStart(const dunefront::LevelDataTrigger& trigger, const std::string& functionName) {
  for (int param : trigger.params) luaEngine->addIntegerParameter(param);
  return luaEngine->executeFunction(functionName);
}

bool ScriptManager::onGameResume(const std::string& functionName) { return luaEngine->executeFunction(functionName); }

bool ScriptManager::isValidHandle(int handle) const { return luaEngine != nullptr && luaEngine->isValidHandle(handle); }

void ScriptManager::fireHandleFinished(int handle) {
  if (luaEngine != nullptr) luaEngine->fireHandleFinished(handle);
}

void ScriptManager::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_GAME_PAUSED:
      if (++pauseCount > 1) break;
      // Script sleeps are actions on this node and stop; the scheduler's waits count on.
      updateScheduled = false;
      pause();
      unscheduleUpdate();
      break;
    case EVENT_GAME_UNPAUSED:
      if (pauseCount == 0) {
        cocos2d::log("Warning: ScriptManager: a resume came without a pause; ignored");
        break;
      }
      if (--pauseCount > 0) break;
      resume();
      if (!updateScheduled) {
        scheduleUpdate();
        updateScheduled = true;
      }
      break;
    default:
      dispatchTriggers(message);
      break;
  }
}
