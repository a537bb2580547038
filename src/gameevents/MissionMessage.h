#pragma once

#include "gameevents/Message.h"

class ScriptMission;

// A mission objective whose status changed; sent synchronously only, so the objective is not
// retained.
class MissionMessage : public Message {
 public:
  MissionMessage(GameEvent event, ScriptMission* mission) : Message(event, 0, 0), mission_(mission) {}

  ScriptMission* getMission() const { return mission_; }

 private:
  ScriptMission* mission_;
};
