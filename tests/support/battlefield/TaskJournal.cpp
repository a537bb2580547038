/*
 * Writes tasks and game events as text lines into one list, so a test can check their order across
 * units. watch and listen sign the journal up, the game then calls catchTask and handleEvent, and
 * the query methods search the lines. detach ends both and gives back the retained units.
 */
#include "TaskJournal.h"

#include <algorithm>

#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"

namespace battlefield {

// A second detach is harmless, since the first leaves no units and no listening flag behind.
TaskJournal::~TaskJournal() { detach(); }

void TaskJournal::watch(Unit* unit, const std::string& name, const std::vector<int>& tasks) {
  // Balanced by the release in detach, once per watch call. A unit watched twice keeps the name
  // given first.
  unit->retain();
  watched_.push_back({unit, name});
  for (int task : tasks) unit->addTaskCatcher(static_cast<TaskIdentifier>(task), this);
}

void TaskJournal::listen(const std::vector<int>& events) {
  listening_ = true;
  // Ahead of every game receiver, so the record shows an event before what it causes.
  for (int event : events)
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, static_cast<GameEvent>(event), -100000);
}

void TaskJournal::detach() {
  if (listening_) GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  listening_ = false;
  for (const Watched& w : watched_) {
    // The catcher is removed before the release, which may destroy the unit.
    w.unit->removeTaskCatcher(this);
    w.unit->release();
  }
  watched_.clear();
}

std::string TaskJournal::nameOf(const Unit* unit) const {
  if (!unit) return "-";
  for (const Watched& w : watched_) {
    if (w.unit == unit) return w.name;
  }
  return "?";
}

bool TaskJournal::catchTask(const TaskData& task, GameObject* object) {
  // An object that is not a unit casts to null and is written as "-".
  entries.push_back(nameOf(dynamic_cast<Unit*>(object)) + " " + std::to_string(task.getTaskIdentifier()) + " " +
                    std::to_string(task.getParam1()));
  return false;
}

void TaskJournal::handleEvent(const Message& message) {
  std::string line = "event " + std::to_string(message.getEventID());
  // Interactions are tried first, so a message of both kinds would be written with both units.
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) {
    line += " " + nameOf(pair->getActiveUnit()) + " " + nameOf(pair->getPassiveUnit()) + " " +
            std::to_string(pair->getMeta());
  } else if (const auto* one = dynamic_cast<const UnitMessage*>(&message)) {
    line += " " + nameOf(one->getUnit());
  } else {
    line += " " + std::to_string(message.getArg1()) + " " + std::to_string(message.getArg2());
  }
  entries.push_back(line);
}

int TaskJournal::count(const std::string& entry) const {
  // Whole lines are compared; use startingWith for a partial match.
  return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
}

int TaskJournal::indexOf(const std::string& entry, int from) const {
  // A negative start counts as 0, and one past the end finds nothing. Passing the last result plus
  // one finds the next occurrence.
  for (size_t i = static_cast<size_t>(std::max(0, from)); i < entries.size(); ++i) {
    if (entries[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> TaskJournal::startingWith(const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& e : entries) {
    // The text is a plain prefix: "tank 1" also finds "tank 12 0", so end it with a space to fix
    // the number. An empty text matches every entry.
    if (e.compare(0, text.size(), text) == 0) found.push_back(e);
  }
  return found;
}

}  // namespace battlefield
