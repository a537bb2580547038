/*
 * Pairs a retain of each non-null unit in the constructor with a release in the destructor, so a
 * message waiting in the dispatcher's queue can still name both.
 */
#include "gameevents/BuildMessage.h"

#include "gameobjects/units/Unit.h"

BuildMessage::BuildMessage(GameEvent event, Unit* creater, Unit* created, bool useAmmo, int price)
    : Message(event, 0, 0), creater_(creater), created_(created), useAmmo_(useAmmo), price_(price) {
  if (creater_) {
    creater_->retain();
  }
  if (created_) {
    created_->retain();
  }
}

BuildMessage::~BuildMessage() {
  if (created_) {
    created_->release();
    created_ = nullptr;
  }
  if (creater_) {
    creater_->release();
    creater_ = nullptr;
  }
}
