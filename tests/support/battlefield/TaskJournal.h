#pragma once

#include <string>
#include <vector>

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/ITaskCatcher.h"

class Unit;

namespace battlefield {

// One ordered record of what the watched units are told and what the match hears: tasks as
// "<name> <task> <param1>", and events as "event <id> <active> <passive> <meta>" for unit
// interactions, "event <id> <unit>" for unit events, "event <id> <arg1> <arg2>" otherwise. Units
// are named by the test ("-" for none, "?" for an unwatched one). It catches tasks without
// swallowing them, so it sees tasks no handler takes, and holds the watched units until detach.
class TaskJournal : public ITaskCatcher, public IGameEventReceiver {
 public:
  ~TaskJournal() override;

  void watch(Unit* unit, const std::string& name, const std::vector<int>& tasks);
  void listen(const std::vector<int>& events);
  // Stops watching and listening; the fixture calls it before its units go.
  void detach();

  bool catchTask(const TaskData& task, GameObject* object) override;
  void handleEvent(const Message& message) override;

  std::string nameOf(const Unit* unit) const;
  int count(const std::string& entry) const;
  // Position of the first entry at or after from, -1 when none.
  int indexOf(const std::string& entry, int from = 0) const;
  // The entries that start with the text, in order.
  std::vector<std::string> startingWith(const std::string& text) const;

  std::vector<std::string> entries;

 private:
  struct Watched {
    Unit* unit;
    std::string name;
  };
  std::vector<Watched> watched_;
  bool listening_ = false;
};

}  // namespace battlefield
