#pragma once

#include "gamedata/tasks/TaskIdentifier.h"
#include "gameevents/UnitInteractionMessage.h"

// Suppressing fire of one unit on another, with the task that carries it out and its tile.
class SuppressMessage : public UnitInteractionMessage {
 public:
  SuppressMessage(GameEvent event, Unit* activeUnit, Unit* passiveUnit, TaskIdentifier taskIdentifier, int tileX,
                  int tileY, int meta)
      : UnitInteractionMessage(event, activeUnit, passiveUnit, meta),
        taskIdentifier_(taskIdentifier),
        tileX_(tileX),
        tileY_(tileY) {}

  TaskIdentifier getTaskIdentifier() const { return taskIdentifier_; }
  int getTileX() const { return tileX_; }
  int getTileY() const { return tileY_; }

 private:
  TaskIdentifier taskIdentifier_;
  int tileX_;
  int tileY_;
};
