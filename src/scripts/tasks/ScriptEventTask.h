#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "gameevents/GameEvent.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"
#include "scripts/tasks/AbstractScriptTask.h"

class HexMap;
class ScriptManager;

// What the tasks that end on a game event share. The unit tasks order a unit as a player's order
// would and end on the event the acting component sends when it is done; the task holds every
// unit it names, so a unit that dies or leaves during the action stays valid for the end steps.
class ScriptEventTask : public AbstractScriptTask, public IGameEventReceiver {
 public:
  // Heard after the game logic that sends the end event, before the script's triggers.
  static constexpr int kEventPriority = 100;

  ~ScriptEventTask() override;

  // Ends the action at once (skipAction), then runs the end steps and reports.
  void instantFinish() override;

 protected:
  ScriptEventTask(ScriptManager* host, const std::string& callbackName, int handle);

  // Holds the unit; the order of the calls is the order of the skip.
  void addUnit(Unit* unit);
  void listen(std::initializer_list<GameEvent> events);
  // The normal end: ignored once finished.
  void end();
  // Where a component refuses a start by doing nothing, a blocking script would otherwise wait
  // until the next computer turn: the task ends at the next frame instead, with a warning.
  void checkStarted(bool running, const std::string& action);

  // Sends the units OBJECT_TASK_SKIP in their order, so their components reach the end state.
  virtual void skipAction();
  // The kind's steps between the end and the report.
  virtual void endSteps() {}
  virtual void report() = 0;

  // Logs why a creation failed; answers false for the initialiser to return.
  static bool refuse(const std::string& action, const std::string& reason);

  // The factories' ending: the task autoreleased, or null (and gone) when its initialiser failed.
  template <class T>
  static T* keepIf(T* task, bool initialised) {
    if (!initialised) {
      delete task;
      return nullptr;
    }
    task->autorelease();
    return task;
  }
  // The unit's first component of the class, or null.
  template <class C>
  static C* componentOf(Unit* unit);

  ScriptManager* host_;
  HexMap* map_ = nullptr;
  std::vector<Unit*> units_;

 private:
  void finishWith(bool skip);
  void unregister();

  bool refusedEndScheduled_ = false;
};

template <class C>
C* ScriptEventTask::componentOf(Unit* unit) {
  if (unit == nullptr) return nullptr;
  for (ObjectComponent* component : unit->getObjectComponents()) {
    if (auto* found = dynamic_cast<C*>(component)) return found;
  }
  return nullptr;
}
