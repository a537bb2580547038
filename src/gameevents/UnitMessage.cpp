/*
 * Balances one retain with one release around the message's life, skipping both for null.
 */
#include "gameevents/UnitMessage.h"

#include "gameobjects/units/Unit.h"

UnitMessage::UnitMessage(GameEvent event, int argument1, int argument2, Unit* unit)
    : Message(event, argument1, argument2), unit_(unit) {
  if (unit_) {
    unit_->retain();
  }
}

UnitMessage::~UnitMessage() {
  if (unit_) {
    unit_->release();
  }
}
