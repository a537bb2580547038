#pragma once

#include <gtest/gtest.h>

#include "2d/Node.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace scenetest {

// Gives each test a fresh director; step() is one scheduler step (actions first, then
// update targets, then timers), as one frame runs it.
class SceneFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    // The action manager holds its targets; drop them so nothing outlives the test.
    actions()->removeAllActions();
    scheduler()->unscheduleAll();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    cocos2d::Director::destroyInstance();
  }

  static cocos2d::Director* director() { return cocos2d::Director::getInstance(); }
  static cocos2d::Scheduler* scheduler() { return director()->getScheduler(); }
  static cocos2d::ActionManager* actions() { return director()->getActionManager(); }

  static void step(float dt = 0.25f) { scheduler()->update(dt); }
  static void steps(int count, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) {
      step(dt);
    }
  }

  // A node that counts as running, as if it were in a running scene.
  static cocos2d::Node* runningNode() {
    cocos2d::Node* node = cocos2d::Node::create();
    node->onEnter();
    return node;
  }
};

}  // namespace scenetest
