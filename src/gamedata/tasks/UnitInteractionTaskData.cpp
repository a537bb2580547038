/*
 * Takes one reference on each non-null unit when the record is built and returns it when the
 * record dies. A unit passed in both roles is retained twice and released twice, so its count
 * still balances.
 */
#include "gamedata/tasks/UnitInteractionTaskData.h"

#include "gameobjects/units/Unit.h"

UnitInteractionTaskData::UnitInteractionTaskData(TaskIdentifier task, Unit* activeUnit, Unit* passiveUnit, int param1,
                                                 int param2)
    : TaskData(task, param1, param2), activeUnit_(activeUnit), passiveUnit_(passiveUnit) {
  if (activeUnit_) {
    activeUnit_->retain();
  }
  if (passiveUnit_) {
    passiveUnit_->retain();
  }
}

UnitInteractionTaskData::~UnitInteractionTaskData() {
  if (passiveUnit_) {
    passiveUnit_->release();
  }
  if (activeUnit_) {
    activeUnit_->release();
  }
}
