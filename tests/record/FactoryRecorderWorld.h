#pragma once

#include "FactoryWorld.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"

// The recorder over the factory's world: units built by the real factory, with every component
// their templates give them, as a match builds them.
class FactoryRecorderWorld : public battlefield::FactoryWorld {
 protected:
  void SetUp() override {
    FactoryWorld::SetUp();
    if (HasFatalFailure()) return;
    recorder_ = ActionRecorder::sharedInstance();
  }
  void TearDown() override {
    recorder_->removeFromParent();
    ActionRecorder::purgeInstance();
    FactoryWorld::TearDown();
    // The units' teardown asks the recorder, which makes a new one for the next test otherwise.
    ActionRecorder::purgeInstance();
  }

  // A unit of the template for the player index (-1: none) on (x, y), under the next id.
  static Unit* spawn(int templateId, int playerIndex, int x, int y) {
    return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(Unit::getNextUnitID(), templateId,
                                                                           playerIndex, x, y, 0, nullptr);
  }

  ActionRecorder* recorder_ = nullptr;
};
