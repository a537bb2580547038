/*
 * Retains whichever of the two units are non-null and releases them in reverse order on
 * destruction, so a queued message can be delivered after its sender has finished.
 */
#include "gameevents/UnitInteractionMessage.h"

#include "gameobjects/units/Unit.h"

UnitInteractionMessage::UnitInteractionMessage(GameEvent event, Unit* activeUnit, Unit* passiveUnit, int meta)
    : Message(event, 0, 0), activeUnit_(activeUnit), passiveUnit_(passiveUnit), meta_(meta) {
  if (activeUnit_) {
    activeUnit_->retain();
  }
  if (passiveUnit_) {
    passiveUnit_->retain();
  }
}

UnitInteractionMessage::~UnitInteractionMessage() {
  if (passiveUnit_) {
    passiveUnit_->release();
  }
  if (activeUnit_) {
    activeUnit_->release();
  }
}
