#pragma once

#include "gameevents/Message.h"

class Unit;

// An event about one unit (null allowed), which stays alive until the message is gone, so a
// queued message never names a freed unit.
class UnitMessage : public Message {
 public:
  UnitMessage(GameEvent event, int argument1, int argument2, Unit* unit);
  ~UnitMessage() override;

  Unit* getUnit() const { return unit_; }

 private:
  Unit* unit_;
};
