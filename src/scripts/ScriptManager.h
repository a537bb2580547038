#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "gameevents/IGameEventReceiver.h"

struct lua_State;

namespace cocos2d {
class LuaEngine;
class __Dictionary;
}  // namespace cocos2d

namespace dunefront {
struct LevelDataTrigger;
}

class AbstractScriptTask;
class AiCallbackMessage;
class DataInputStream;
class DataOutputStream;
class PopupRelay;
class ScriptPopup;
class AoeCombatMessage;
class GameScene;
class GlobalAbilityMessage;
class HexMap;
class HexTile;
class Message;
class OrderMessageData;
class Player;
class Unit;

// The host of a level's mission script for one match. It gives the match a fresh script state
// with the game API installed, runs the level's script file, starts the level's game-start
// triggers and receives the game events the triggers depend on. The other script features keep
// their state here too (tasks, popup, cut-scene skipping, finger, script values).
//
// One per match, reached through sharedInstance(); created by the game scene when the level
// names a script and destroyed with it (purgeInstance), which also closes the script state.
// The node is not part of the scene graph; the scene forwards its onEnter and onExit.
class ScriptManager : public cocos2d::Node, public IGameEventReceiver {
 public:
  static constexpr int kEventPriority = 500;
  // Turn-end triggers run before the game's own turn-end handling.
  static constexpr int kTurnEndedPriority = -100;

  // Nothing when a host exists; otherwise makes one, makes it the singleton and sets it up.
  static void createInstanceWithGameScene(GameScene* scene, bool fromSavegame);
  static ScriptManager* sharedInstance() { return sharedInstance_; }
  static void purgeInstance();

  ~ScriptManager() override;

  // False (with a log line) when the script file did not run; the host then stays the
  // singleton but receives no events and runs no trigger.
  bool initWithGameScene(GameScene* scene, bool fromSavegame);
  // Adds the part of the script's path in front of "/lua/" as a module root and runs the file;
  // true when it ran and its main chunk answered 0 (nothing, false or 0).
  bool executeScriptFile(const std::string& fileName, cocos2d::LuaEngine* engine);
  // Starts `functionName` with the record's six parameters.
  bool onGameStart(const dunefront::LevelDataTrigger& trigger, const std::string& functionName);
  bool onGameResume(const std::string& functionName);
  bool isValidHandle(int handle) const;
  void fireHandleFinished(int handle);
  bool isSkippingCutscene() const { return skippingCutscene; }

  // Pauses and resumes the host's actions and callbacks with the game; the trigger dispatch
  // takes the other events.
  void handleEvent(const Message& message) override;

  // Cut scenes and input (ScriptManagerCutscenes.cpp). A cut scene holds one count of the UI
  // block from its start to its stop; repeated starts or stops change nothing.
  static void startCutscene();
  static void stopCutscene();
  // Finishes every running script task and time wait at once, so the script runs through the
  // whole sequence; the script's own stopCutscene, reached on the way, ends the cut scene.
  void skipCutscene();
  // Runs the function now, or keeps it for the end of the running skip (the last one kept wins).
  void continueAfterCutscene(const std::string& functionName);
  // Now when it is that player's turn, else right after the turn-start triggers of its next turn.
  void callFunctionForPlayer(int playerIndex, const std::string& functionName);
  // Nests through the UI block count; each true needs its false.
  void blockUI(bool block);
  // Hold or release one count of the UI block count, never more than one.
  void blockInputOnce();
  void unblockInputOnce();
  bool isInputBlockedOnce() const { return inputBlockedOnce; }
  bool getRestoreAnimationSpeed() const { return restoreAnimationSpeed; }
  const std::string& getContinueFunction() const { return continueFunction; }

  // The tutorial finger and its shadow on the map (ScriptManagerFinger.cpp). Unknown units do
  // nothing; the operations that need both sprites do nothing without them.
  static constexpr int kFingerLayer = 27;
  static constexpr int kFingerShadowLayer = 8;
  static constexpr int kFingerIdleTag = 5;
  static constexpr int kFingerTapLoopTag = 4;
  void showFingerAtTile(int x, int y, float delay);
  void showFingerAtUnit(int unitId, float delay);
  void moveFingerToTile(int x, int y);
  void moveFingerToUnit(int unitId);
  void clickFinger();
  void loopFingerClicks(float pause);
  void stopFingerClicks();
  // Fades a fresh copy of each sprite out in its place and drops the sprites.
  void hideFinger();
  void startFingerAnimation();
  cocos2d::Node* getFinger() const { return finger; }
  cocos2d::Node* getFingerShadow() const { return fingerShadow; }

  // The HUD and the match's buttons and abilities (ScriptManagerInterface.cpp). Unknown ids
  // change nothing.
  void blockInteractionButton(int tag);
  void unblockInteractionButton(int tag);
  // Clicks every interaction button of the HUD whose tag matches; a toggle already on stays on.
  void activateInteractionButton(int tag);
  // Takes away the switch components' state 8 on the unit.
  void activateSwitchButton(int unitId);
  void blockGlobalAbilityButton(int abilityId);
  void unblockGlobalAbilityButton(int abilityId);
  void enableGlobalAbilityButton(int abilityId);
  void disableGlobalAbilityButton(int abilityId);
  void startHighlightingGlobalAbilityButton(int abilityId);
  void stopHighlightingGlobalAbilityButton(int abilityId);
  void setMaxUsesGlobalAbility(int abilityId, int uses);
  void setCurrentCooldownGlobalAbility(int abilityId, int turns);
  void setMaxCooldownGlobalAbility(int abilityId, int turns);
  void setCostGrowthRateGlobalAbility(int abilityId, int rate);
  void setCostGlobalAbility(int abilityId, int cost);
  void setUseCntGlobalAbility(int abilityId, int count);
  void blockGlobalAbilityMenu();
  void unblockGlobalAbilityMenu();
  void enableGlobalAbilityMenu();
  void disableGlobalAbilityMenu();
  void startHighlightingGlobalAbilityMenu();
  void stopHighlightingGlobalAbilityMenu();
  void openGlobalAbilityMenu();
  void closeGlobalAbilityMenu();
  // Opens nothing: what a shop opened from a script should do is not settled.
  void openShop();
  void removeReinforcementsFromBase(int unitId, int templateId);
  void addReinforcementsToBase(int unitId, int templateId);

  // The match's state as the scripts change it (ScriptManagerGameState.cpp). Ids and indexes
  // that name nothing change nothing.
  // One reference per unit, however often it is asked for; the destructor drops what is left.
  void retainUnit(int unitId);
  void releaseUnit(int unitId);
  bool isUnitRetained(int unitId) const;
  // The first tile of the range search whose tile and six neighbours are fogged for the active
  // player (never discovered, with blackFogOnly), then those neighbours; empty when none is.
  std::vector<HexTile*> getNearestFowArea(int x, int y, int radius, bool blackFogOnly) const;
  void gainGold(int playerIndex, int amount, const std::string& platformText);
  void gainXP(int playerIndex, int amount);
  void revealFogOfWar(int x, int y, int radius, bool reveal);
  void revealBlackFog(int x, int y, int radius);
  int getCurrentRound() const;
  int getCurrentTurn() const;

  // The computer opponent's orders (ScriptManagerOrders.cpp). addOrder answers the new order's
  // id, also when a squad without members did not take it, or -1 when nothing was created.
  int addOrder(int squadId, int x, int y, int targetUnitId, int targetRadius, int orderType);
  void enableOrderFlag(int orderId, int flag);
  void disableOrderFlag(int orderId, int flag);
  void setDefendOrderPreventCaptureUnitIds(int orderId, const std::vector<int>& unitIds);
  void setPreventCaptureUnitCount(int orderId, int count);
  void setSuppressionUsePerc(int orderId, float value);

  // The script tasks (ScriptManagerTasks.cpp). Each start operation answers true while its task
  // runs and also when the start was refused or failed (the script hears nothing of that); false
  // when the task ended inside the call, and for a camera glide to a tile off the map.
  bool addTask(const std::string& taskId, AbstractScriptTask* task);
  bool isTaskIdAvailable(const std::string& taskId) const;
  // The entry goes before the script hears of the end, so its callback may start the same task.
  void finishAndRemoveTask(const std::string& taskId);
  bool isAIsTurn() const;
  const std::map<std::string, AbstractScriptTask*>& getTasks() const { return tasks; }
  int getSleepCounter() const { return sleepCounter; }

  bool moveCamera(int x, int y, float zoom, float duration, const std::string& callback, int handle,
                  lua_State* state, bool blocking);
  bool removeUnit(int unitId, const std::string& callback, int handle, lua_State* state, bool blocking,
                  bool leaveDecoy);
  bool moveUnit(int unitId, int x, int y, const std::string& callback, int handle, lua_State* state, bool blocking);
  bool attackUnit(int attackerId, int targetId, const std::string& callback, int handle, lua_State* state,
                  bool blocking);
  bool captureUnit(int captorId, int targetId, const std::string& callback, int handle, lua_State* state,
                   bool blocking);
  bool detectMines(int unitId, const std::string& callback, int handle, lua_State* state, bool blocking);
  bool supplyUnit(int supplierId, int suppliedId, const std::string& callback, int handle, lua_State* state,
                  bool blocking);
  bool loadUnitIntoTransporter(int firstId, int secondId, const std::string& callback, int handle, lua_State* state,
                               bool blocking);
  bool unloadUnitFromTransporter(int transporterId, int cargoId, int x, int y, const std::string& callback,
                                 int handle, lua_State* state, bool blocking);
  bool fortifyUnit(int unitId, const std::string& callback, int handle, lua_State* state, bool blocking);
  bool switchUnit(int unitId, int switchIndex, const std::string& callback, int handle, lua_State* state,
                  bool blocking);
  bool smokeTile(int unitId, int x, int y, const std::string& callback, int handle, lua_State* state, bool blocking);
  bool spawnSandstorm(int sandstormId, int x, int y, int size, const std::string& callback, int handle,
                      lua_State* state, bool blocking, bool instant);
  bool sleep(float seconds, const std::string& callback, int handle);
  bool runGlobalAbility(int abilityId, int x, int y, int param1, int param2, int param3, int param4,
                        const std::string& callback, int handle, lua_State* state);

  void onMoveCameraFinished(int cameraNumber);
  void onRemoveUnitFinished(int unitId);
  void onMoveUnitFinished(int unitId);
  void onDetectMinesFinished(int unitId);
  void onFortifyUnitFinished(int unitId);
  void onAttackUnitFinished(int attackerId, int targetId);
  void onCaptureUnitFinished(int captorId, int targetId);
  void onSupplyUnitFinished(int supplierId, int suppliedId);
  void onLoadUnitIntoTransporterFinished(int firstId, int secondId);
  void onUnloadUnitFromTransporterFinished(int transporterId, int cargoId);
  void onSwitchUnitFinished(int unitId, int switchIndex);
  void onSmokeTileFinished(int unitId, int x, int y);
  void onSpawnSandstormFinished(int sandstormId, int x, int y);
  void onSleepFinished(int delayNumber);
  void onRunGlobalAbilityFinished(int abilityId);

  // Unit actions without a task.
  void camouflageUnit(int unitId);
  void attackUnitAOE(int unitId, int x, int y);
  bool hasSmoke(int x, int y) const;

  // Missions (ScriptManagerMissions.cpp): thin operations on the map's objectives by id. An
  // unknown id changes nothing and reads as -1.
  bool createMission(int id, bool isPrimary, const std::string& textKey, int factionId);
  void prepareMissionText();
  void addMissionTextParameter(const std::string& name, const std::string& value);
  int getMissionStatus(int id) const;
  void setMissionStatus(int id, int status);
  int getMissionProgress(int id) const;
  void setMissionProgress(int id, int progress);
  int getMaxMissionProgress(int id) const;
  void setMaxMissionProgress(int id, int maxProgress);
  void setMissionXp(int id, int xp);
  void setMissionReverseCount(int id, bool reverse);
  void setMissionInfinitCount(int id, bool infinite);
  void removeMission(int id);
  // Announces the objective again whatever its status, so the HUD shows its box.
  void showMissionStatus(int id);

  // Popups and subtitles (ScriptManagerPopups.cpp). One script popup at a time: a request while
  // one is open is dropped.
  void preparePopupText();
  void addPopupTextParameter(const std::string& name, const std::string& value);
  void displayPopup(const std::string& textKey, const std::string& acceptFuncname, const std::string& cancelFuncname);
  // The same popup, its plate moved up or down so that it leaves the map tile (x, y) in sight.
  void displayPopupClearOf(const std::string& textKey, const std::string& acceptFuncname,
                           const std::string& cancelFuncname, int x, int y);
  void onPopupAccept();
  void onPopupCancel();
  ScriptPopup* getCurrentPopup() const { return currentPopup; }
  void displaySubtitle(const std::string& textKey);
  void dismissSubtitle();
  // Shows the subtitle for its reading time under the timing task "sleep_<n>", then runs the
  // callback or resumes the coroutine waiting on the handle.
  void displaySubtitleAutoWithCallback(const std::string& textKey, const std::string& callbackName, int handle,
                                       lua_State* luaState, bool blocking);
  void onDisplaySubtitleWithCallbackFinished(int delayNumber);

  // The script's stores (ScriptManagerValues.cpp).
  void storeValue(const std::string& key, int value);
  // -1 for an absent key.
  int getValue(const std::string& key) const;
  void deleteValue(const std::string& key);
  void storeIntArray(const std::string& key, const std::vector<int>& values);
  // Empty for an absent key.
  std::vector<int> getIntArray(const std::string& key) const;
  void deleteIntArray(const std::string& key);
  cocos2d::__Dictionary* getDictionary() const { return dictionary; }
  const std::map<std::string, int>& getStoredValues() const { return storedValues; }
  const std::map<std::string, std::vector<int>>& getIntArrays() const { return intArrays; }
  // The host's block of the script section.
  void save(DataOutputStream* out) const;
  // All or nothing: a block its bytes cannot hold is refused with a log line and the stores
  // stay as they were. Before version 5 the list store is not part of the block.
  bool load(DataInputStream* in, int version);

  // The savegame's script section: the objectives, the triggers, then the host's block when a
  // host exists (ScriptManagerSection.cpp). False (with a log line) when a value did not fit.
  static bool saveScriptSection(DataOutputStream* out, int version);
  // Reads the objectives and the triggers; for a level with a script it then sets up the host
  // in its savegame mode and reads the host's block. False, with a log line, when a block is
  // refused; the blocks read before it stay.
  static bool loadScriptSection(DataInputStream* in, int version, GameScene* scene, bool levelHasScript);

  cocos2d::LuaEngine* getLuaEngine() const { return luaEngine; }
  GameScene* getGameScene() const { return gameScene; }
  HexMap* getHexMap() const { return hexMap; }
  bool isUpdateScheduled() const { return updateScheduled; }

 private:
  ScriptManager();

  void registerEvents();
  void runGameStartTriggers(int levelId);

  // The common start of the unit tasks, after the task id is built (ScriptManagerTasks.cpp).
  template <class Make>
  bool startTask(const std::string& taskId, Make make, int handle, lua_State* state, bool blocking);
  // Registers the task and its handle; a task that ended during its own creation reports here.
  bool registerStarted(const std::string& taskId, AbstractScriptTask* task, int handle, lua_State* state);

  // The trigger dispatch (ScriptManagerTriggers.cpp): one pass over the store per event.
  void dispatchTriggers(const Message& message);
  template <class Visit>
  void triggerPass(Visit visit);
  // Whether a record of this kind may match at all: not removed, no replay running.
  bool mayMatch(const dunefront::LevelDataTrigger& trigger, int type) const;
  // The message as its sender's class, or null, logged once per event, for another class.
  template <class M>
  const M* expect(const Message& message);
  void onGameResumeEvent();
  void onTurnStartEvent(Player* player);
  void reseedScriptRandom();

  bool checkTurnStartTrigger(const dunefront::LevelDataTrigger& trigger, Player* player) const;
  void onTurnStart(const std::string& function, Player* player);
  bool checkTurnEndTrigger(const dunefront::LevelDataTrigger& trigger, Player* player) const;
  void onTurnEnd(const std::string& function, Player* player);
  bool checkUnitSelectedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitSelected(const std::string& function, Unit* unit);
  bool checkUnitDeselectedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitDeselected(const std::string& function, Unit* unit);
  bool checkUnitPurchasedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitPurchased(const std::string& function, Unit* unit);
  bool checkTileSelectedTrigger(const dunefront::LevelDataTrigger& trigger, int x, int y, int player) const;
  void onTileSelected(const std::string& function, int x, int y, int player);
  bool checkTileDeselectedTrigger(const dunefront::LevelDataTrigger& trigger, int x, int y, int player) const;
  void onTileDeselected(const std::string& function, int x, int y, int player);
  bool checkUnitCreatedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitCreated(const std::string& function, Unit* unit);
  bool checkUnitDestroyedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitDestroyed(const std::string& function, Unit* unit);
  bool checkUnitSightedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* sighted) const;
  void onUnitSighted(const std::string& function, Unit* spotter, Unit* sighted, int first);
  bool checkUnitHasAttackedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* attacker,
                                   const std::vector<Unit*>& targets) const;
  void onUnitHasAttacked(const std::string& function, Unit* attacker, bool area, Unit* target,
                         const std::vector<Unit*>& hit);
  bool checkEnterTileTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit, bool smoke) const;
  void onEnterTile(const std::string& function, Unit* unit, bool smoke);
  bool checkMovedToTileTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onMovedToTile(const std::string& function, Unit* unit);
  bool checkUnitMovedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitMoved(const std::string& function, Unit* unit);
  bool checkUnitSuppliedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* supplied) const;
  void onUnitSupplied(const std::string& function, Unit* supplier, Unit* supplied);
  bool checkUnitCapturedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* captured) const;
  void onUnitCaptured(const std::string& function, Unit* captor, Unit* captured);
  bool checkUnitOccupiedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* cargo) const;
  void onUnitOccupied(const std::string& function, Unit* transporter, Unit* cargo);
  bool checkUnitUnloadedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* cargo) const;
  void onUnitUnloaded(const std::string& function, Unit* transporter, Unit* cargo);
  bool checkInteractionButtonSelectedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit, int button) const;
  void onInteractionButtonSelected(const std::string& function, int button, Unit* unit);
  bool checkInteractionButtonDeselectedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit,
                                               int button) const;
  void onInteractionButtonDeselected(const std::string& function, int button, Unit* unit);
  bool checkUnitInstantSuppliedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitInstantSupplied(const std::string& function, Unit* unit);
  bool checkBunkerClearedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* bunker) const;
  void onBunkerCleared(const std::string& function, Unit* attacker, Unit* bunker);
  bool checkBySonarDetectedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit) const;
  void onUnitBySonarDetected(const std::string& function, int first);
  bool checkMineDisarmed(const dunefront::LevelDataTrigger& trigger, Unit* mine) const;
  void onMineDisarmed(const std::string& function, Unit* mine, Unit* disarmer);
  bool checkMineDetected(const dunefront::LevelDataTrigger& trigger, Unit* mine) const;
  void onMineDetected(const std::string& function, Unit* mine);
  bool checkAiCalculatedTrigger(const dunefront::LevelDataTrigger& trigger, int phase,
                                const OrderMessageData* mainOrder) const;
  void onAiCalculated(const std::string& function, const AiCallbackMessage& message);
  bool checkMineTriggered(const dunefront::LevelDataTrigger& trigger, Unit* mine) const;
  void onMineTiggered(const std::string& function, Unit* mine, Unit* victim);
  bool checkOrderDefendHelpTrigger(const dunefront::LevelDataTrigger& trigger) const;
  void onOrderDefendHelp(const std::string& function, int first, int orderId);
  bool checkOrderCantCaptureTrigger(const dunefront::LevelDataTrigger& trigger) const;
  void onOrderCantCapture(const std::string& function, int first, int orderId);
  bool checkSquadDestroyedTrigger(const dunefront::LevelDataTrigger& trigger, int squad) const;
  void onSquadDestroyed(const std::string& function, int squad);
  bool checkPlayerSquadDestroyedTrigger(const dunefront::LevelDataTrigger& trigger, int squad) const;
  void onPlayerSquadDestroyed(const std::string& function, int squad);
  bool checkBridgeRepairedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* bridge) const;
  void onBridgeRepaired(const std::string& function, Unit* active, Unit* bridge);
  bool checkBridgeDetonatedTrigger(const dunefront::LevelDataTrigger& trigger, Unit* bridge) const;
  void onBridgeDetonated(const std::string& function, Unit* active, Unit* bridge);
  bool checkTransformTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit, int newKind) const;
  void onTransformed(const std::string& function, Unit* unit);
  bool checkSmokeTrigger(const dunefront::LevelDataTrigger& trigger, Unit* unit, int x, int y) const;
  void onSmoke(const std::string& function, Unit* unit, int x, int y);
  bool checkAirstrikeTrigger(const dunefront::LevelDataTrigger& trigger, const GlobalAbilityMessage& message) const;
  void onAirstrike(const std::string& function, const GlobalAbilityMessage& message);
  bool checkDropUnitTrigger(const dunefront::LevelDataTrigger& trigger, const GlobalAbilityMessage& message) const;
  void onDropUnit(const std::string& function, const GlobalAbilityMessage& message);
  bool checkSpawnUnitTrigger(const dunefront::LevelDataTrigger& trigger, const GlobalAbilityMessage& message) const;
  void onSpawnUnit(const std::string& function, const GlobalAbilityMessage& message);
  bool checkRadarTrigger(const dunefront::LevelDataTrigger& trigger, const GlobalAbilityMessage& message) const;
  void onRadar(const std::string& function, const GlobalAbilityMessage& message);

  static ScriptManager* sharedInstance_;

  cocos2d::LuaEngine* luaEngine = nullptr;
  GameScene* gameScene = nullptr;
  ScriptPopup* currentPopup = nullptr;
  // The popup's buttons reach the host through it; the destructor cuts it.
  PopupRelay* popupRelay = nullptr;
  // The function continueAfterCutscene keeps for the end of the running skip; empty when none.
  std::string continueFunction;
  std::map<std::string, int> storedValues;
  std::map<std::string, std::vector<int>> intArrays;
  // Ordered by the ids' bytes; one reference on each task.
  std::map<std::string, AbstractScriptTask*> tasks;
  std::vector<Unit*> retainedUnits;
  int sleepCounter = 0;
  int cameraCounter = 0;
  bool skippingCutscene = false;
  bool inputBlockedOnce = false;
  cocos2d::Node* finger = nullptr;
  cocos2d::Node* fingerShadow = nullptr;
  HexMap* hexMap = nullptr;
  cocos2d::__Dictionary* dictionary = nullptr;
  bool restoreAnimationSpeed = true;
  bool updateScheduled = false;
  // A popup and the window's pause overlay may pause at once; the last to resume resumes.
  int pauseCount = 0;
  // Events already logged for arriving with a message of another class than their sender's.
  std::set<int> misfitEvents;
};
