/*
 * Carries event-driven script tasks from start to report. A subclass registers its units and
 * events, then starts its action; its event handler calls end, while a skip enters through
 * instantFinish. Both meet in finishWith, which runs once and calls the subclass's steps in a
 * fixed order.
 */
#include "scripts/tasks/ScriptEventTask.h"

#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/units/Unit.h"

namespace {
const char* const kRefusedEndKey = "scriptTaskRefusedEnd";
}

ScriptEventTask::ScriptEventTask(ScriptManager* host, const std::string& callbackName, int handle)
    : AbstractScriptTask(callbackName, handle), host_(host), map_(HexMap::currentMap) {
  // Held until the destructor, so the end steps work on the map the task started on even if
  // currentMap has changed.
  if (map_ != nullptr) map_->retain();
}

ScriptEventTask::~ScriptEventTask() {
  unregister();
  if (refusedEndScheduled_) cocos2d::Director::getInstance()->getScheduler()->unschedule(kRefusedEndKey, this);
  for (Unit* unit : units_) unit->release();
  if (map_ != nullptr) map_->release();
}

void ScriptEventTask::addUnit(Unit* unit) {
  unit->retain();
  units_.push_back(unit);
}

void ScriptEventTask::listen(std::initializer_list<GameEvent> events) {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : events) dispatcher->registerEventReceiver(this, event, kEventPriority);
}

void ScriptEventTask::unregister() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

void ScriptEventTask::end() { finishWith(false); }

void ScriptEventTask::instantFinish() { finishWith(true); }

void ScriptEventTask::finishWith(bool skip) {
  if (finished) return;
  // Set before anything else, because skipAction can make a component send the very event the task
  // listens for, and end must then return at once.
  finished = true;
  // The report drops the host's reference; the task goes on to its last line.
  retain();
  if (skip) skipAction();
  unregister();
  endSteps();
  report();
  release();
}

void ScriptEventTask::skipAction() {
  // Iterates over a copy, so a change to units_ during a skip cannot invalidate the loop.
  const std::vector<Unit*> units = units_;
  for (Unit* unit : units) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
}

void ScriptEventTask::checkStarted(bool running, const std::string& action) {
  if (running || finished || refusedEndScheduled_) return;
  cocos2d::log("Warning: script task %s: the unit did not start the action; the task ends at the next frame",
               action.c_str());
  refusedEndScheduled_ = true;
  cocos2d::Director::getInstance()->getScheduler()->schedule(
      [this](float) {
        // Cleared first, because end can release the last reference and the destructor would
        // otherwise unschedule again.
        refusedEndScheduled_ = false;
        cocos2d::Director::getInstance()->getScheduler()->unschedule(kRefusedEndKey, this);
        end();
      },
      this, 0, 0, 0, false, kRefusedEndKey);
}

bool ScriptEventTask::refuse(const std::string& action, const std::string& reason) {
  cocos2d::log("Warning: script task %s not started: %s", action.c_str(), reason.c_str());
  return false;
}
