#pragma once

#include "FactoryWorld.h"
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

  ActionRecorder* recorder_ = nullptr;
};
