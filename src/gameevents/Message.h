#pragma once

#include "gameevents/GameEvent.h"

// The payload of a game event: its id and two plain arguments. Richer payloads derive from it;
// receivers find them with dynamic_cast.
class Message {
 public:
  Message(GameEvent event, int argument1, int argument2)
      : eventId_(event), argument1_(argument1), argument2_(argument2) {}
  virtual ~Message() = default;

  GameEvent getEventID() const { return eventId_; }
  int getArg1() const { return argument1_; }
  int getArg2() const { return argument2_; }

 protected:
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

 private:
  GameEvent eventId_;
  int argument1_;
  int argument2_;
};
