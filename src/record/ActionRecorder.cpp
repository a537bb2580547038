/*
 * Records what happens in a player's turn, with a snapshot of the units as it began, so that the
 * turn can be replayed and kept in a savegame. Game events drive it: handleEvent() lets
 * handleTurnBoundary() start or clear a recording, then matches completions, then offers the rest
 * to recordFromEvent(). awaitedEvent_ holds the event that will close the action under way, or -1;
 * in a replay it also decides when the next step is scheduled. write() and read() carry recording,
 * snapshot and random state through a RecorderSection.
 */
#include "record/ActionRecorder.h"

#include <string>
#include <utility>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "base/Log.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gamedata/Analytics.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/RecordTiles.h"
#include "record/RecorderSection.h"
#include "record/RestoreCheck.h"

namespace {

ActionRecorder* instance = nullptr;

// Priorities other than 0: the turn start must see the units' own turn-start handling done, the
// replay start and the removals must come before the units react to them.
const std::pair<GameEvent, int> kRegistrations[] = {
    {EVENT_GAME_STARTED, 0},
    {EVENT_GAME_EXIT, 0},
    {EVENT_REPLAY_START, -100},
    {EVENT_TURN_STARTED, 50},
    {EVENT_TURN_ENDED, 0},
    {EVENT_UNIT_SQUAD_CHANGED, 0},
    {EVENT_UNIT_ENTERED_TILE, 0},
    {EVENT_MOVEMENT_FINISHED, 0},
    {EVENT_UNIT_POSITION_CHANGED, 0},
    {EVENT_ATTACK_STARTED, 0},
    {EVENT_AOE_ATTACK_STARTED, 0},
    {EVENT_COMBAT_FINISHED, 0},
    {EVENT_AOE_COMBAT_FINISHED, 0},
    {EVENT_SUPPLY_STARTED, 0},
    {EVENT_SUPPLY_FINISHED, 0},
    {EVENT_CAPTURE_STARTED, 0},
    {EVENT_CAPTURE_FINISHED, 0},
    {EVENT_LOADING_STARTED, 0},
    {EVENT_LOADING_FINISHED, 0},
    {EVENT_UNLOADING_STARTED, 0},
    {EVENT_UNLOADING_FINISHED, 0},
    {EVENT_FORTIFY_STARTED, 0},
    {EVENT_FORTIFY_FINISHED, 0},
    {EVENT_UNFORTIFY_STARTED, 0},
    {EVENT_UNFORTIFY_FINISHED, 0},
    {EVENT_CAMOUFLAGE_ENABLED, 0},
    {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
    {EVENT_CAMOUFLAGE_DISABLED, 0},
    {EVENT_UNIT_DYING, 0},
    {EVENT_UNIT_DEATH_FINISHED, -100},
    {EVENT_UNIT_FULLY_RESUPPLIED, 0},
    {EVENT_INSTANT_SUPPLY, 0},
    {EVENT_SURRENDER, 0},
    {EVENT_UNIT_CREATED, 0},
    {EVENT_UNIT_CREATED_BY_UNIT, 0},
    {EVENT_UNITS_CREATED_IN_TRANSPORTER, 0},
    {EVENT_UNIT_REMOVED, -100},
    {EVENT_RECORDER_SPARE_A, 0},
    {EVENT_AUX_ACTION_FINISHED, 0},
    {EVENT_MINE_DETECTED, 0},
    {EVENT_RECORDER_SPARE_B, 0},
    {EVENT_BUILD_STARTED, 0},
    {EVENT_BUILDING_CREATED, 0},
    {EVENT_BUILD_FINISHED, 0},
    {EVENT_MINE_LAYING_STARTED, 0},
    {EVENT_MINE_LAID, 0},
    {EVENT_BRIDGE_REPAIRED, 0},
    {EVENT_BRIDGE_REPAIR_STARTED, 0},
    {EVENT_BRIDGE_DETONATED, 0},
    {EVENT_BRIDGE_DETONATION_STARTED, 0},
    {EVENT_SWITCH_STARTED, 0},
    {EVENT_UNIT_TRANSFORMED, 0},
    {EVENT_SMOKE_STARTED, 0},
    {EVENT_SMOKE_FINISHED, 0},
    {EVENT_GLOBAL_ABILITY_TARGETED, 0},
    {EVENT_GLOBAL_ABILITY_FINISHED, 0},
    {EVENT_MINE_DISARMED, 0},
    {EVENT_MINE_DISARM_FINISHED, 0},
    {EVENT_SILENT_RUN_DISABLED, 0},
    {EVENT_SILENT_RUN_ENABLED, 0},
    {EVENT_SUPPRESSION_ATTACK_FINISHED, 0},
    {EVENT_SUPPRESSION_ATTACK, 0},
    {EVENT_SUPPRESSION_MARK_FINISHED, 0},
    {EVENT_SUPPRESSION_MARKED, 0},
    {EVENT_SANDSTORM_STARTED, 0},
    {EVENT_SANDSTORM_FINISHED, 0},
    {EVENT_RECORDER_SPARE_C, 0},
    {EVENT_AUX_REPLAY_COMPLETION, 0},
};

// The events that may end a wait in handleEvent() and handleCompletion().
// EVENT_MINE_DISARM_FINISHED is not among them; handleCompletion() treats it on its own.
bool isCompletionEvent(int event) {
  switch (event) {
    case EVENT_COMBAT_FINISHED:
    case EVENT_AOE_COMBAT_FINISHED:
    case EVENT_UNIT_DEATH_FINISHED:
    case EVENT_SUPPRESSION_MARK_FINISHED:
    case EVENT_SUPPRESSION_ATTACK_FINISHED:
    case EVENT_MOVEMENT_FINISHED:
    case EVENT_SUPPLY_FINISHED:
    case EVENT_CAPTURE_FINISHED:
    case EVENT_LOADING_FINISHED:
    case EVENT_UNLOADING_FINISHED:
    case EVENT_FORTIFY_FINISHED:
    case EVENT_UNFORTIFY_FINISHED:
    case EVENT_CAMOUFLAGE_CYCLE_FINISHED:
    case EVENT_UNIT_POSITION_CHANGED:
    case EVENT_AUX_ACTION_FINISHED:
    case EVENT_BUILD_FINISHED:
    case EVENT_BRIDGE_REPAIRED:
    case EVENT_BRIDGE_DETONATED:
    case EVENT_UNIT_TRANSFORMED:
    case EVENT_SMOKE_FINISHED:
    case EVENT_GLOBAL_ABILITY_FINISHED:
    case EVENT_SANDSTORM_FINISHED:
      return true;
    default:
      return false;
  }
}

// Bounds taken from the live match, against which read() checks a section. Without a player list
// the count is 0 and without a map its bounds keep their defaults, so both have to be set up
// before read().
RecorderSection::Limits matchLimits() {
  RecorderSection::Limits limits;
  const CCPlayerList* players = MatchPlayers::playerList();
  limits.playerCount = players ? players->count() : 0;
  limits.templateCount = static_cast<int>(dunefront::sUnitData.size());
  if (const HexMap* map = HexMap::currentMap) {
    limits.mapWidth = map->getMapWidth();
    limits.mapHeight = map->getMapHeight();
  }
  return limits;
}

}  // namespace

// Creates the recorder on first use. Code that must not bring one into being, such as
// replayedPlayer(), looks at instance instead.
ActionRecorder* ActionRecorder::sharedInstance() {
  if (!instance) {
    instance = new ActionRecorder();
    instance->init();
  }
  return instance;
}

Player* ActionRecorder::replayedPlayer() {
  return instance && instance->replaying_ ? instance->previousPlayer_ : nullptr;
}

void ActionRecorder::purgeInstance() {
  if (!instance) return;
  ActionRecorder* recorder = instance;
  // Cleared before the release, so code run by the destructor finds no recorder instead of one
  // being torn down.
  instance = nullptr;
  recorder->release();
}

ActionRecorder::~ActionRecorder() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  setCurrent(nullptr, nullptr);
  // Only if it still points here, so a recorder created since is left alone.
  if (instance == this) instance = nullptr;
}

bool ActionRecorder::init() {
  if (!cocos2d::Node::init()) return false;
  registerEvents();
  // Analytics sits below the recorder; it asks through this hook, which reads whichever
  // recorder is alive and never creates one.
  dunefront::Analytics::setReplayQuery([] { return instance != nullptr && instance->isReplaying(); });
  return true;
}

void ActionRecorder::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : kRegistrations) dispatcher->registerEventReceiver(this, event, priority);
}

void ActionRecorder::handleEvent(const Message& message) {
  const int event = message.getEventID();
  switch (event) {
    case EVENT_TURN_ENDED:
    case EVENT_RECORDER_SPARE_A:
    case EVENT_RECORDER_SPARE_B:
    case EVENT_RECORDER_SPARE_C:
    case EVENT_AUX_REPLAY_COMPLETION:
      return;
    default:
      break;
  }
  if (handleTurnBoundary(message)) return;
  if (event == EVENT_UNIT_SQUAD_CHANGED) {
    changeSnapshotSquad(message);
    return;
  }
  // Has to come before the replay branch, which returns: this event is itself a completion, and
  // further down the flag would stay set when a replay was waiting for it.
  if (event == EVENT_GLOBAL_ABILITY_FINISHED) abilityRunning_ = false;
  // In a replay only the awaited completion moves things on; another one falls through to the code
  // below. The wait is cleared before the step is scheduled, so a repeat of the event does not
  // schedule a second one.
  if (replaying_ && isCompletionEvent(event) && event == awaitedEvent_) {
    awaitedEvent_ = -1;
    // An action the viewer cannot see goes on by itself, without a pause.
    if (!skipping_ && currentActionVisible_) scheduleStep(delayAfterCompletion(message));
    return;
  }
  if (event == EVENT_BUILD_STARTED || event == EVENT_MINE_LAYING_STARTED) {
    // These two starts record nothing here; they only set which event is to follow.
    if (gateOpen()) awaitedEvent_ = event == EVENT_BUILD_STARTED ? EVENT_BUILDING_CREATED : EVENT_MINE_LAID;
    return;
  }
  if (recordFromEvent(message)) return;
  handleCompletion(event);
}

// Returns true when the event is used up, even if nothing changed, which keeps it from
// recordFromEvent().
bool ActionRecorder::handleTurnBoundary(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      // Another argument leaves the recorded player and the actions as they stand, such as those
      // taken by read().
      if (message.getArg1() == 0) {
        recordedPlayer_ = nullptr;
        actions_.clear();
      }
      return true;
    case EVENT_GAME_EXIT:
      recordingEnabled_ = false;
      return true;
    case EVENT_TURN_STARTED: {
      const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
      if (!playerMessage) return true;
      recordedPlayer_ = playerMessage->getPlayer();
      // A turn resumed from a savegame keeps the recording and snapshot that came with it.
      if (message.getArg1() != 1) {
        // Actions and snapshot must belong to the same turn, so both are renewed together.
        actions_.clear();
        saveCurrentState();
      }
      recordingEnabled_ = true;
      // A completion still owed by the turn before must not close an action of this one.
      awaitedEvent_ = -1;
      return true;
    }
    case EVENT_REPLAY_START:
      startReplay(message);
      return true;
    default:
      return false;
  }
}

// Ends the wait outside a replay; in one, handleEvent() has already done so. The mine disarm event
// is cleared in both cases, and no step is scheduled for it.
void ActionRecorder::handleCompletion(int event) {
  if (event == EVENT_MINE_DISARM_FINISHED) {
    if (awaitedEvent_ == EVENT_MINE_DISARM_FINISHED) awaitedEvent_ = -1;
    return;
  }
  if (!replaying_ && isCompletionEvent(event) && awaitedEvent_ == event) awaitedEvent_ = -1;
}

// Stores a copy of the action and replaces whatever event was awaited before.
void ActionRecorder::record(RecordActionData& r, int awaited) {
  actions_.push_back(r);
  awaitedEvent_ = awaited;
}

void ActionRecorder::saveCurrentState() {
  // Reading the state and setting it back leaves the sequence where it was; the recorder draws nothing.
  turnStartRandomState_ = dunefront::Utility::getRandomSeed();
  dunefront::Utility::setRandomSeed(static_cast<unsigned long>(turnStartRandomState_));
  transforms_.clear();
  snapshot_.clear();
  // A null entry is stored as a destroyed id, so the snapshot has one record for each id in the
  // unit list.
  for (const auto& [id, unit] : Unit::getUnitList()) {
    snapshot_.push_back(unit ? unit->toSerializable() : SerializableUnit::destroyedId(id));
  }
}

// Shrinks a run of RECORDED_RESERVED_1 actions by one unit to its last. Such actions by units 5,
// 5, 7, 5 leave the second, third and fourth: only neighbours are compared, so the 7 keeps the
// last 5 apart. An action of another type breaks a run as well.
void ActionRecorder::removeRepeatingActions() {
  std::vector<RecordActionData> kept;
  kept.reserve(actions_.size());
  for (RecordActionData& action : actions_) {
    const bool repeats = !kept.empty() && action.getActionType() == RECORDED_RESERVED_1 &&
                         kept.back().getActionType() == RECORDED_RESERVED_1 &&
                         kept.back().getUnitID() == action.getUnitID();
    if (repeats) kept.pop_back();
    kept.push_back(std::move(action));
  }
  actions_ = std::move(kept);
}

// Carries a squad change into the turn-start snapshot, which would otherwise keep the old squad.
// Destroyed ids are passed over, and a unit without a record, such as one created during the turn,
// changes nothing.
void ActionRecorder::changeSnapshotSquad(const Message& message) {
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  if (!unitMessage || !unitMessage->getUnit()) return;
  for (SerializableUnit& record : snapshot_) {
    if (!record.isDestroyedId() && record.unitId == unitMessage->getUnit()->getID()) {
      record.squadId = message.getArg1();
      return;
    }
  }
}

// Works on the live recorder without creating one, and leaves the snapshot alone in a replay. The
// count is set along with the list, since the two must agree.
void ActionRecorder::changeSnapshotReinforcements(const Unit& unit) {
  if (!instance || instance->replaying_) return;
  for (SerializableUnit& record : instance->snapshot_) {
    if (!record.isDestroyedId() && record.unitId == unit.getID()) {
      record.removedReinforcements = unit.getRemovedReinforcements();
      record.removedReinforcementsCount = static_cast<int32_t>(record.removedReinforcements.size());
      return;
    }
  }
}

// Shortens actions_ itself and not just the written copy, so the recorder carries on with the
// shorter list. A missing player is stored as index -1.
bool ActionRecorder::write(DataOutputStream& out, int version) {
  removeRepeatingActions();
  RecorderSection section;
  section.recordedPlayerIndex = recordedPlayer_ ? recordedPlayer_->getPlayerIndex() : -1;
  section.actions = actions_;
  section.randomState = turnStartRandomState_;
  section.createdUnitsCount = createdUnitsCount_;
  section.transforms = transforms_;
  section.snapshot = snapshot_;
  // Tiles are stored by map position, because a pointer means nothing after loading; read() looks
  // them up again.
  for (const HexTile* tile : newSmokeTiles_) {
    section.smokeTiles.emplace_back(tile->getMapPositionX(), tile->getMapPositionY());
  }
  return section.write(out, version);
}

// Members are assigned only after the last check, so a refused section leaves the recorder as it
// was.
bool ActionRecorder::read(DataInputStream& in, int version) {
  RecorderSection section;
  if (!RecorderSection::read(in, version, matchLimits(), section)) return false;
  // What the section claims about the live match is checked now too, so a section its restore
  // would refuse is never taken.
  const std::string fault = RestoreCheck(section.snapshot, section.transforms, section.createdUnitsCount).fault();
  if (!fault.empty()) {
    cocos2d::log("Recorder section refused: %s", fault.c_str());
    return false;
  }
  // An index without a player keeps the current recordedPlayer_.
  if (Player* player = RecordTiles::playerWithIndex(section.recordedPlayerIndex)) recordedPlayer_ = player;
  actions_ = std::move(section.actions);
  turnStartRandomState_ = section.randomState;
  createdUnitsCount_ = section.createdUnitsCount;
  transforms_ = std::move(section.transforms);
  snapshot_ = std::move(section.snapshot);
  newSmokeTiles_.clear();
  HexMap* map = HexMap::currentMap;
  for (const auto& [x, y] : section.smokeTiles) {
    // Positions without a tile are dropped, and without a map the list stays empty.
    if (HexTile* tile = map ? map->getTile(x, y) : nullptr) newSmokeTiles_.push_back(tile);
  }
  return true;
}
