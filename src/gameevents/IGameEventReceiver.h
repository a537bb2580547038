#pragma once

#include <map>

#include "gameevents/GameEvent.h"

class Message;

// Anything that listens to game events. The dispatcher keeps plain pointers, so a receiver
// must unregister before it is destroyed.
class IGameEventReceiver {
 public:
  virtual ~IGameEventReceiver() = default;
  virtual void handleEvent(const Message& message) = 0;

  // The first priority ever given for each event; the dispatcher sorts by it and never forgets it.
  std::map<GameEvent, int> eventPriorities;
};
