#pragma once

#include <string>
#include <vector>

#include "RecordingReceiver.h"
#include "UnitWorld.h"

class Message;
class Unit;

namespace playertest {

// One event as a receiver saw it: id, arguments, and the units or player it names.
struct SeenEvent {
  int event;
  int arg1;
  int arg2;
  Unit* active;
  Unit* passive;
  int meta;
  const void* player;
};

// The unit world of level 90001 with units that see: each made unit gets the real sight
// component, so "unit.sightrange" holds what it sees. Records the events a test names, and
// resets the recorder, the game mode and the animation speed between tests.
class PlayerWorld : public battlefield::UnitWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // makeUnit plus the sight component, looked through once.
  Unit* makeSeeingUnit(int templateId, int playerIndex, int x, int y);
  // A seeing unit of the player as the factory hands it over in its creation event: the unit
  // names its player and its tile, but neither the player nor the tile has taken it yet.
  Unit* makeNewUnit(int templateId, int playerIndex, int x, int y);
  // Adds the sight component and looks once.
  static void giveSight(Unit* unit);
  // Takes the unit to the tile and lets it look from there.
  void moveTo(Unit* unit, int x, int y);
  // Looks again from where the unit stands (as after a move).
  static void lookAgain(Unit* unit);

  // Starts recording the given events (synchronous and delivered queued ones).
  void listen(const std::vector<GameEvent>& events);
  std::vector<SeenEvent> seen(GameEvent event) const;
  void setMode(int mode);

  std::vector<SeenEvent> events_;

 private:
  std::vector<std::string> log_;
  eventtest::RecordingReceiver recorder_{"test", log_};
};

}  // namespace playertest
