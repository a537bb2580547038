#pragma once

#include <string>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/ITaskHandler.h"

class Unit;

namespace attack {

// One ordered record of what a combat sends: the named units' tasks as "<name> task <id>" and
// the game events as "event <id> <a> <b> <value>", where a unit is named by the test or "-".
class CombatJournal : public ITaskHandler, public IGameEventReceiver {
 public:
  CombatJournal(const std::vector<int>& events);
  ~CombatJournal() override;

  // Records the given tasks of the unit under the name.
  void watch(Unit* unit, const std::string& name, const std::vector<int>& tasks);
  void handleTask(const TaskData& task) override;
  int getPriority() override { return -1000; }
  void handleEvent(const Message& message) override;

  // The entries containing the text.
  std::vector<std::string> with(const std::string& text) const;

  std::string nameOf(const Unit* unit) const;

  std::vector<std::string> entries;

 private:
  struct Watched {
    Unit* unit;
    std::string name;
  };
  std::vector<Watched> watched_;
};

}  // namespace attack
