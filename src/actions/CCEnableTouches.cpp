/*
 * Wraps one flag in an autoreleased action; clone and reverse both go through action, so each
 * result is a new, independent object.
 */
#include "actions/CCEnableTouches.h"

CCEnableTouches* CCEnableTouches::action(bool enable) {
  auto* action = new CCEnableTouches();
  action->init(enable);
  action->autorelease();
  return action;
}

bool CCEnableTouches::init(bool enable) {
  enable_ = enable;
  return true;
}

CCEnableTouches* CCEnableTouches::clone() const { return action(enable_); }

CCEnableTouches* CCEnableTouches::reverse() const { return action(!enable_); }

void CCEnableTouches::startWithTarget(cocos2d::Node*) {}
