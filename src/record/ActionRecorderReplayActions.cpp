// The replayed actions that are tasks to the acting unit: each record is issued again as the
// task that produced it in the live turn. A record whose unit, target or tile is gone is dropped,
// because a task that starts nothing never raises the completion event the replay would wait for.
#include <algorithm>

#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"

// Sends each record to the method that can issue it again and passes back how the replay goes on:
// wait for an event, pause, send skip tasks, or take the next record at once. It relies on
// replayNextRecordedAction() having set the current unit, target and ability and having taken the
// record out of the queue, move steps excepted. The methods that wait set awaitedEvent_ before
// they start anything.
ActionRecorder::Continuation ActionRecorder::executeAction(const RecordActionData& r) {
  switch (r.getActionType()) {
    case RECORDED_MOVE_STEP:
      return replayMove(r);
    case RECORDED_ATTACK:
    case RECORDED_AREA_ATTACK:
    case RECORDED_SUPPLY:
    case RECORDED_CAPTURE:
    case RECORDED_LOAD:
    case RECORDED_UNLOAD:
    case RECORDED_FORTIFY:
    case RECORDED_UNFORTIFY:
    case RECORDED_CAMOUFLAGE:
    case RECORDED_UNCAMOUFLAGE:
    case RECORDED_SILENT_RUN_ON:
    case RECORDED_SILENT_RUN_OFF:
    case RECORDED_DEATH:
    case RECORDED_AUX_ACTION:
    case RECORDED_BRIDGE_REPAIR:
    case RECORDED_BRIDGE_DETONATION:
    case RECORDED_SWITCH:
    case RECORDED_SMOKE:
      return replayUnitTask(r);
    case RECORDED_FULL_RESUPPLY:
    case RECORDED_INSTANT_SUPPLY_SINGLE:
    case RECORDED_INSTANT_SUPPLY_FILL:
      return replaySupply(r);
    case RECORDED_UNIT_CREATED:
    case RECORDED_UNIT_CREATED_IN_TRANSPORTER:
    case RECORDED_UNITS_CREATED_IN_TRANSPORTER:
      return replayCreation(r);
    case RECORDED_MINE_LAID:
    case RECORDED_BUILD:
    case RECORDED_UNIT_REMOVED:
    case RECORDED_MINE_DETECTED:
    case RECORDED_MINE_DISARMED:
    case RECORDED_SUPPRESSION_MARK:
    case RECORDED_SUPPRESSION_ATTACK:
    case RECORDED_SANDSTORM:
      return replayComponentCall(r);
    case RECORDED_SURRENDER:
      return replaySurrender(r);
    case RECORDED_GLOBAL_ABILITY:
      return replayGlobalAbility(r);
    case RECORDED_SCRIPT_REFILL:
    case RECORDED_SCRIPT_CARGO_REFILL:
      return replayScriptRefill(r);
    default:
      // Codes 1, 21, 37 and beyond have no action: going on beats waiting for an event that
      // never comes.
      return dropped(r, "no replay for this code");
  }
}

// Both refills are done when the call returns, with no event or pause to wait for, so the next
// record follows at once.
ActionRecorder::Continuation ActionRecorder::replayScriptRefill(const RecordActionData& r) {
  Unit* unit = Unit::getUnitByID(r.getUnitID());
  if (unit == nullptr) return dropped(r, "the unit is gone");
  if (r.getActionType() == RECORDED_SCRIPT_REFILL) {
    unit->refillForNewTurn();
  } else {
    unit->refillAsUnloadedCargo();
  }
  return {Continuation::NextAtOnce};
}

// Answers SkipAndNext rather than NextAtOnce because the skip also clears awaitedEvent_. A caller
// may therefore drop a record after it has already named an event, as the build does.
ActionRecorder::Continuation ActionRecorder::dropped(const RecordActionData& r, const char* why) {
  cocos2d::log("Replay: action %d of unit %d dropped: %s", r.getActionType(), r.getUnitID(), why);
  return {Continuation::SkipAndNext};
}

// The order matters: a task may complete inside scheduleTask(), and its event must already be the
// awaited one by then, or the replay would go on waiting for it. The receiver must not be null.
ActionRecorder::Continuation ActionRecorder::awaitTask(int event, GameObject* to, const TaskData& task) {
  awaitedEvent_ = event;
  to->scheduleTask(task);
  return {Continuation::Await, event};
}

// Joins the steps of one unit that follow each other into a single path and a single movement.
// With steps of unit 7 to (3, 4) and (3, 5) and then its attack in the queue, the path gets two
// tiles and the attack is left in front.
ActionRecorder::Continuation ActionRecorder::replayMove(const RecordActionData& first) {
  // Looks at the front of the queue afresh on each call. The record it compares with is the
  // caller's copy, so erasing from the queue does not disturb it.
  auto continuesRun = [&] {
    return !actions_.empty() && actions_.front().getActionType() == RECORDED_MOVE_STEP &&
           actions_.front().getUnitID() == first.getUnitID();
  };
  Unit* unit = currentUnit_;
  if (!unit) {
    // The run of steps goes with its unit, in one line.
    while (continuesRun()) actions_.erase(actions_.begin());
    return dropped(first, "the unit is gone");
  }
  // The record that led here is still in the queue, so the loop below adds its tile too.
  Path* path = Path::createEmptyPath(unit);
  while (continuesRun()) {
    // One visible step makes the whole run visible, since the movement is played and waited for as
    // one.
    if (actions_.front().getIsVisible()) currentActionVisible_ = true;
    path->addTile(actions_.front().getTargetTileX(), actions_.front().getTargetTileY());
    actions_.erase(actions_.begin());
    // A reserved record between two steps of the same unit would split the movement, so it is
    // taken out and the run goes on. Anywhere else it stays in the queue and executeAction() drops
    // it. The size is checked first because two entries are read.
    if (actions_.size() >= 2 && actions_[0].getActionType() == RECORDED_RESERVED_1 &&
        actions_[1].getActionType() == RECORDED_MOVE_STEP && actions_[0].getUnitID() == actions_[1].getUnitID()) {
      actions_.erase(actions_.begin());
    }
  }
  // The task carries only numbers; the path travels in the unit's context and has to be there
  // before the task goes out.
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  return awaitTask(EVENT_MOVEMENT_FINISHED, unit, TaskData(TASK_START_MOVEMENT, 0, 1));
}

// Checks first what the task needs, then sends it. currentUnit_ and currentTarget_ are retained by
// setCurrent(), so both pointers outlast a task that destroys the unit.
ActionRecorder::Continuation ActionRecorder::replayUnitTask(const RecordActionData& r) {
  const int code = r.getActionType();
  Unit* unit = currentUnit_;
  Unit* target = currentTarget_;
  if (!unit) return dropped(r, "the unit is gone");
  // Only these codes need the other unit for certain. The area attack can do with a tile, and
  // unloading can choose its own cargo.
  const bool needsTarget = code == RECORDED_ATTACK || code == RECORDED_SUPPLY || code == RECORDED_CAPTURE ||
                           code == RECORDED_LOAD || code == RECORDED_BRIDGE_REPAIR ||
                           code == RECORDED_BRIDGE_DETONATION;
  if (needsTarget && !target) return dropped(r, "the other unit is gone");
  // May be null here; the cases that cannot do without a tile test it themselves.
  HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());

  switch (code) {
    case RECORDED_ATTACK: {
      CombatTaskData attack(TASK_ATTACK, unit, target, false);
      // True only when a first argument exists and is 0: [0] gives true, while [1] and an empty
      // list give false.
      attack.setIsReachtionShoot(!r.getArgList().empty() && r.getArgAt(0) == 0);
      return awaitTask(EVENT_COMBAT_FINISHED, unit, attack);
    }
    case RECORDED_AREA_ATTACK:
      // An area weapon aims at its target's tile, else at the record's tile.
      if (!target && !tile) return dropped(r, "the area attack has neither a target nor a tile");
      // The recorded coordinates go along even when there is a target.
      return awaitTask(EVENT_AOE_COMBAT_FINISHED, unit,
                       CombatTaskData(TASK_ATTACK, unit, target, false, r.getTargetTileX(), r.getTargetTileY()));
    case RECORDED_SUPPLY:
      return awaitTask(EVENT_SUPPLY_FINISHED, unit, UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, unit, target));
    case RECORDED_CAPTURE:
      return awaitTask(EVENT_CAPTURE_FINISHED, unit, UnitInteractionTaskData(TASK_CAPTURE_START, unit, target));
    case RECORDED_LOAD:
      return awaitTask(EVENT_LOADING_FINISHED, unit, UnitInteractionTaskData(TASK_LOAD_START, unit, target));
    case RECORDED_UNLOAD: {
      TransportComponent* transport = unit->getTransportComp();
      // Besides sparing the wait, the test for an empty load makes front() below valid.
      if (!transport || transport->getLoadedUnits().empty()) return dropped(r, "the transporter carries nothing");
      const auto& loaded = transport->getLoadedUnits();
      // The recorded unit is unloaded if it is aboard, else the first one: with 11 and 12 loaded,
      // a target of 12 gives 12, while 15 or a missing target gives 11.
      Unit* cargo = std::find(loaded.begin(), loaded.end(), target) != loaded.end() ? target : loaded.front();
      return awaitTask(
          EVENT_UNLOADING_FINISHED, unit,
          TargetedUnitInteractionTaskData(TASK_UNLOAD_START, unit, cargo, r.getTargetTileX(), r.getTargetTileY()));
    }
    case RECORDED_FORTIFY:
      return awaitTask(EVENT_FORTIFY_FINISHED, unit, TaskData(TASK_FORTIFY));
    case RECORDED_UNFORTIFY:
      return awaitTask(EVENT_UNFORTIFY_FINISHED, unit, TaskData(TASK_UNFORTIFY, 0));
    case RECORDED_CAMOUFLAGE:
      // Unseen, the task goes out with 0 and is followed by a skip; seen, it goes out with 1 and
      // the replay waits for the end of the cycle.
      if (!currentActionVisible_) {
        unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 0));
        return {Continuation::SkipAndNext};
      }
      return awaitTask(EVENT_CAMOUFLAGE_CYCLE_FINISHED, unit, TaskData(TASK_CAMOUFLAGE, 1));
    case RECORDED_UNCAMOUFLAGE:
      unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE));
      // No event is awaited, just a pause of one second, which the replay loop leaves out when the
      // action is unseen or skipped.
      return {Continuation::After, -1, 1.0f};
    case RECORDED_SILENT_RUN_ON:
    case RECORDED_SILENT_RUN_OFF:
      unit->scheduleTask(TaskData(code == RECORDED_SILENT_RUN_ON ? TASK_SILENT_RUN_ON : TASK_SILENT_RUN_OFF));
      // Nothing to wait for, so the next record follows in the same pass.
      return {Continuation::NextAtOnce};
    case RECORDED_DEATH:
      return awaitTask(EVENT_UNIT_DEATH_FINISHED, unit, TaskData(TASK_SELF_DESTROY));
    case RECORDED_AUX_ACTION:
      // No component of this game takes these tasks or raises their completion events, so
      // waiting for one would hold the replay until the viewer skips it.
      unit->scheduleTask(TaskData(TASK_AUX_REPLAY_ACTION));
      return {Continuation::SkipAndNext};
    case RECORDED_BRIDGE_REPAIR:
    case RECORDED_BRIDGE_DETONATION:
      unit->scheduleTask(UnitInteractionTaskData(
          code == RECORDED_BRIDGE_REPAIR ? TASK_BRIDGE_REPAIR : TASK_BRIDGE_DETONATE, unit, target));
      // The skip goes to both the unit and its target right after the task, and no completion
      // event is awaited.
      return {Continuation::SkipAndNext};
    case RECORDED_SWITCH:
      // The first argument is what the switch task is given, so an empty list must be caught
      // before it is read.
      if (r.getArgList().empty()) return dropped(r, "the switch has no parameter");
      return awaitTask(EVENT_UNIT_TRANSFORMED, unit, TaskData(TASK_SWITCH_UNIT, r.getArgAt(0)));
    case RECORDED_SMOKE:
      // Unlike the area attack, smoke has no target unit to fall back on, so the tile must exist.
      if (!tile) return dropped(r, "the smoke target is not on the map");
      return awaitTask(EVENT_SMOKE_FINISHED, unit, TaskData(TASK_SMOKE_TILE, r.getTargetTileX(), r.getTargetTileY()));
    default:
      return dropped(r, "no replay for this code");
  }
}
