#pragma once

#include "gameevents/Message.h"

class Unit;

// An event between two units (either may be null), both kept alive until the message is gone.
class UnitInteractionMessage : public Message {
 public:
  UnitInteractionMessage(GameEvent event, Unit* activeUnit, Unit* passiveUnit, int meta);
  ~UnitInteractionMessage() override;

  Unit* getActiveUnit() const { return activeUnit_; }
  Unit* getPassiveUnit() const { return passiveUnit_; }
  int getMeta() const { return meta_; }

 private:
  Unit* activeUnit_;
  Unit* passiveUnit_;
  int meta_;
};
