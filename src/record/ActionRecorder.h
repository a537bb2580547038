#pragma once

#include <cstdint>
#include <vector>

#include "2d/Node.h"
#include "gameevents/IGameEventReceiver.h"
#include "record/RecordActionData.h"
#include "record/RecordTransformData.h"
#include "record/SerializableUnit.h"

class AbstractGlobalAbility;
class DataInputStream;
class DataOutputStream;
class GameObject;
class HexTile;
class Player;
class TaskData;
class Unit;

// The match's recorder of turns, a scene node created on first use. At each turn start it
// snapshots every unit and the random state; during the turn it turns the active player's actions
// into records, each noting whether the opponent could see it, so that the next player can watch
// the turn. Consequences of an action (counter-attacks, deaths, fights on the way) are not
// recorded: the recorder waits for the action's completion event, and a replay reproduces them by
// running the action again from the same random state.
class ActionRecorder : public cocos2d::Node, public IGameEventReceiver {
 public:
  static ActionRecorder* sharedInstance();
  static void purgeInstance();

  ~ActionRecorder() override;
  bool init() override;
  void handleEvent(const Message& message) override;

  bool isReplaying() const { return replaying_; }
  // The player whose turn the running replay plays again; null outside a replay and without a
  // recorder. A replay runs after the switch, under the next player, so rules that ask for the
  // side that acts must take this one or the replay decides differently from the turn.
  static Player* replayedPlayer();
  bool isSkipping() const { return skipping_; }
  bool isCurrentActionVisible() const { return currentActionVisible_; }
  // The replay raises and lowers these.
  void setReplaying(bool replaying) { replaying_ = replaying; }
  void setSkipping(bool skipping) { skipping_ = skipping; }

  void recordAction(const RecordActionData& record) { actions_.push_back(record); }
  void saveCurrentState();
  // Back to the turn-start snapshot and random state. False (logged, nothing changed) when the
  // snapshot does not fit the live match: see RestoreCheck.
  bool restoreCurrentState();
  // One replay step; also the callback of every delayed continuation.
  void replayNextRecordedAction();
  // Runs the rest of the running replay at once.
  void skip();
  bool shouldCenter(const RecordActionData& record);
  void centerCameraForRecord(const RecordActionData& record, float duration);
  static float calculateTargetScale(Unit* unit, cocos2d::Node* node, float scale);
  // The pause after a completion event before the next step.
  static float delayAfterCompletion(const Message& message);
  bool hasActions() const { return !actions_.empty(); }
  bool hasActionsRecorded() const { return hasActions(); }
  // None while nothing is recorded.
  Player* getRecordedPlayer() const { return actions_.empty() ? nullptr : recordedPlayer_; }
  // The player whose turn the recorder holds, whether or not it recorded anything.
  Player* getTurnPlayer() const { return recordedPlayer_; }

  bool checkIfActionIsVisible(Player* viewer, const RecordActionData& record) const;
  bool checkForAtLeastOneVisibleAction(Player* viewer) const;
  // The end of the list when none is.
  std::vector<RecordActionData>::const_iterator getFirstVisibleAction(Player* viewer) const;

  void resetNewlyCreatedUnits() { createdUnitsCount_ = 0; }
  void resetNewSmokeTiles() { newSmokeTiles_.clear(); }
  void removeRepeatingActions();

  // False when a value does not fit its field (logged); the savegame must then not be kept.
  bool write(DataOutputStream& out, int version);
  // All or nothing: a damaged or hostile section is refused with a log line and the recorder
  // keeps what it had, so the loader can refuse the file. Its snapshot is checked against the
  // live match as its restore will be, so it is read once the match's units are in place.
  bool read(DataInputStream& in, int version);

  const std::vector<RecordActionData>& getActions() const { return actions_; }
  const std::vector<RecordTransformData>& getTransforms() const { return transforms_; }
  const std::vector<SerializableUnit>& getSnapshot() const { return snapshot_; }
  const std::vector<HexTile*>& getNewSmokeTiles() const { return newSmokeTiles_; }
  uint64_t getTurnStartRandomState() const { return turnStartRandomState_; }
  int getCreatedUnitsCount() const { return createdUnitsCount_; }
  int getAwaitedEvent() const { return awaitedEvent_; }
  bool isRecordingEnabled() const { return recordingEnabled_; }
  bool isAbilityRunning() const { return abilityRunning_; }
  // A script task's refill of the unit (RECORDED_SCRIPT_REFILL or RECORDED_SCRIPT_CARGO_REFILL), kept
  // while a live turn is recorded; the record waits for nothing.
  void recordScriptRefill(const Unit* unit, int code);
  // A script's change of the unit's reinforcement list, taken into the turn-start snapshot: no
  // record replays it, and the restore before the replay must not undo it. Nothing without a recorder.
  static void changeSnapshotReinforcements(const Unit& unit);

 private:
  ActionRecorder() = default;

  void registerEvents();
  bool handleTurnBoundary(const Message& message);
  void handleCompletion(int event);
  // True when the event was one of the table's records (made or refused by its condition).
  bool recordFromEvent(const Message& message);
  bool gateOpen() const { return !replaying_ && awaitedEvent_ == -1; }
  void record(RecordActionData& r, int awaited);

  void recordMoveStep(const Message& message);
  void recordAttack(const Message& message);
  void recordAreaAttack(const Message& message);
  void recordInteraction(const Message& message, int code, int awaited);
  void recordLoad(const Message& message);
  void recordUnload(const Message& message);
  void recordUnitAction(const Message& message, int code, int awaited, bool visibleUnlessHidden);
  void recordDeath(const Message& message);
  void recordUnitCreated(const Message& message);
  void recordUnitCreatedByUnit(const Message& message);
  void recordUnitsCreatedInTransporter(const Message& message);
  void recordBuilt(const Message& message, bool mine);
  void recordUnitRemoved(const Message& message);
  void recordSurrender(const Message& message);
  void recordMineDetected(const Message& message);
  void recordBridge(const Message& message, int code, int awaited);
  void recordSwitch(const Message& message);
  void recordSmoke(const Message& message);
  void recordGlobalAbility(const Message& message);
  void recordMineDisarmed(const Message& message);
  void recordSuppressionMark(const Message& message);
  void recordSuppressionAttack(const Message& message);
  void recordSandstorm(const Message& message);
  void changeSnapshotSquad(const Message& message);

  // How a replayed action goes on: wait for an event, go on after a delay, or go on at once
  // (with or without ending what the action started).
  struct Continuation {
    enum Kind { Await, After, NextAtOnce, SkipAndNext } kind;
    int event = -1;
    float seconds = 0;
  };
  void startReplay(const Message& message);
  void finishReplay();
  // The record is off the list already, except a move, whose run of steps the move consumes.
  Continuation executeAction(const RecordActionData& r);
  Continuation replayMove(const RecordActionData& r);
  Continuation replayUnitTask(const RecordActionData& r);
  Continuation replayComponentCall(const RecordActionData& r);
  Continuation replaySupply(const RecordActionData& r);
  Continuation replayCreation(const RecordActionData& r);
  Continuation replayUnitsCreatedInTransporter(const RecordActionData& r);
  Continuation replaySurrender(const RecordActionData& r);
  Continuation replayGlobalAbility(const RecordActionData& r);
  Continuation replayScriptRefill(const RecordActionData& r);
  // Sets the awaited event before the task goes out: the completion may come within the task.
  Continuation awaitTask(int event, GameObject* to, const TaskData& task);
  Continuation dropped(const RecordActionData& r, const char* why);
  // The ability of a code-32 record, with the record's target and parameters; null elsewhere.
  AbstractGlobalAbility* prepareAbility(const RecordActionData& r);
  void scheduleStep(float seconds);
  void sendSkipTasks();
  void setCurrent(Unit* unit, Unit* target, AbstractGlobalAbility* ability = nullptr);

  bool recordingEnabled_ = false;
  bool replaying_ = false;
  bool skipping_ = false;
  Player* recordedPlayer_ = nullptr;
  std::vector<RecordActionData> actions_;
  std::vector<RecordTransformData> transforms_;
  std::vector<HexTile*> newSmokeTiles_;
  int awaitedEvent_ = -1;
  std::vector<SerializableUnit> snapshot_;
  uint64_t turnStartRandomState_ = 0;
  int createdUnitsCount_ = 0;
  bool currentActionVisible_ = false;
  bool abilityRunning_ = false;
  Player* viewer_ = nullptr;
  Player* previousPlayer_ = nullptr;
  Unit* currentUnit_ = nullptr;
  Unit* currentTarget_ = nullptr;
  AbstractGlobalAbility* currentAbility_ = nullptr;
  bool centerFlag_ = false;
  bool anyVisibleActionShown_ = false;
  int currentAbilityId_ = -1;
  float savedMapScale_ = 1.0f;
};
