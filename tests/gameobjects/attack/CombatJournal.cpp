/*
 * Writes tasks and game events into one list of strings, so a test can check their order across
 * both channels. Events reach the journal itself through the dispatcher; tasks reach it through a
 * small relay per watched unit, which adds the unit's name. Units hold plain pointers to the
 * relays, so watched units must outlive the journal, whose destructor detaches them.
 */
#include "CombatJournal.h"

#include <memory>

#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"

namespace attack {

namespace {

// Tells the journal which unit a task reached; one handler per watched unit.
class Relay : public ITaskHandler {
 public:
  Relay(CombatJournal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void handleTask(const TaskData& task) override {
    std::string entry = name_ + " task " + std::to_string(task.getTaskIdentifier());
    // Tasks about a pair also record both units and the first parameter, and a counter-attack gets
    // a suffix: "B task 65 A,B p0 counter".
    if (const auto* pair = dynamic_cast<const UnitInteractionTaskData*>(&task)) {
      entry += " " + journal_->nameOf(pair->getActiveUnit()) + "," + journal_->nameOf(pair->getPassiveUnit()) + " p" +
               std::to_string(task.getParam1());
    }
    if (const auto* combat = dynamic_cast<const CombatTaskData*>(&task)) {
      if (combat->getIsCounterAttack()) entry += " counter";
    }
    journal_->entries.push_back(entry);
  }
  int getPriority() override { return -1000; }

 private:
  CombatJournal* journal_;
  std::string name_;
};

// Owns the relays of all journals together. A journal's destructor empties the whole list, so only
// one journal may be watching at a time.
std::vector<std::unique_ptr<Relay>>& relays() {
  static std::vector<std::unique_ptr<Relay>> all;
  return all;
}

}  // namespace

CombatJournal::CombatJournal(const std::vector<int>& events) {
  for (int event : events) {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, static_cast<GameEvent>(event), 0);
  }
}

CombatJournal::~CombatJournal() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  for (const Watched& w : watched_) {
    // The list does not record which unit a relay belongs to, so every relay is removed from every
    // watched unit. This must happen before the relays are deleted below.
    for (auto& relay : relays()) w.unit->removeTaskHandler(relay.get());
  }
  relays().clear();
}

void CombatJournal::watch(Unit* unit, const std::string& name, const std::vector<int>& tasks) {
  watched_.push_back({unit, name});
  relays().push_back(std::make_unique<Relay>(this, name));
  // With no tasks listed the unit is merely given a name for the event entries.
  for (int task : tasks) unit->addTaskHandler(static_cast<TaskIdentifier>(task), relays().back().get());
}

// Tasks arrive through the relays, so there is nothing to do here.
void CombatJournal::handleTask(const TaskData&) {}

// "-" stands for no unit and "?" for one that is not watched.
std::string CombatJournal::nameOf(const Unit* unit) const {
  if (!unit) return "-";
  for (const Watched& w : watched_) {
    if (w.unit == unit) return w.name;
  }
  return "?";
}

// Events about a pair give "event 41 A B 1", those about one unit "event 30 B 15", and others just
// their id.
void CombatJournal::handleEvent(const Message& message) {
  std::string entry = "event " + std::to_string(message.getEventID());
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) {
    entry += " " + nameOf(pair->getActiveUnit()) + " " + nameOf(pair->getPassiveUnit()) + " " +
             std::to_string(pair->getMeta());
  } else if (const auto* one = dynamic_cast<const UnitMessage*>(&message)) {
    entry += " " + nameOf(one->getUnit()) + " " + std::to_string(one->getArg1());
  }
  entries.push_back(entry);
}

std::vector<std::string> CombatJournal::with(const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& e : entries) {
    // A plain substring match: "event 4" would find events 40 and 41 alike.
    if (e.find(text) != std::string::npos) found.push_back(e);
  }
  return found;
}

}  // namespace attack
