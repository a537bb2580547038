/*
 * Wraps a delay and a call in one action and keeps its own reference to it, so that cancel can
 * stop exactly that action. action_ is set only while the step waits.
 */
#include "gameobjects/components/attack/DelayedStep.h"

#include "2d/Node.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"

DelayedStep::~DelayedStep() { forget(); }

void DelayedStep::forget() {
  if (!action_) return;
  cocos2d::Action* action = action_;
  action_ = nullptr;
  action->release();
}

void DelayedStep::start(cocos2d::Node* node, float delay, std::function<void()> call, int tag) {
  cancel(node);
  // Without a node the earlier step is let go and the new call is dropped.
  if (!node) return;
  cocos2d::Action* step =
      cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([this, call] {
                                  // The node's action manager holds the step while it runs.
                                  forget();
                                  // Runs after forget, so the call may start the next step on this
                                  // same object.
                                  call();
                                }),
                                nullptr);
  step->setTag(tag);
  step->retain();
  action_ = step;
  node->runAction(step);
}

void DelayedStep::cancel(cocos2d::Node* node) {
  if (action_ && node) node->stopAction(action_);
  forget();
}
