/*
 * Builds a sprite from a cached frame and runs an endless full-turn rotation on it, keeping its
 * own reference to that action.
 */
#include "qzutil/CCSpinner.h"

#include "actions/Repeat.h"
#include "actions/TransformActions.h"
#include "base/Log.h"

namespace qzutil {

CCSpinner* CCSpinner::create(const char* frameName, float secondsPerTurn) {
  auto* spinner = new CCSpinner();
  if (!spinner->initWithImageAndSpeed(frameName, secondsPerTurn)) {
    delete spinner;
    return nullptr;
  }
  spinner->autorelease();
  return spinner;
}

CCSpinner::~CCSpinner() {
  if (rotation_) rotation_->release();
}

bool CCSpinner::initWithImageAndSpeed(const char* frameName, float secondsPerTurn) {
  if (!frameName || !initWithSpriteFrameName(frameName)) {
    cocos2d::log("CCSpinner: no sprite frame named %s", frameName ? frameName : "(null)");
    return false;
  }
  // A turn in no time would divide by zero inside the rotation.
  if (!(secondsPerTurn > 0.0f)) {
    // Also reached for NaN, because the test negates a comparison that NaN fails.
    cocos2d::log("CCSpinner: seconds per turn must be positive, got %f", static_cast<double>(secondsPerTurn));
    return false;
  }
  // A repeated init would otherwise leave two rotations running and turn the sprite too fast.
  if (rotation_) {
    stopAction(rotation_);
    rotation_->release();
  }
  rotation_ = cocos2d::RepeatForever::create(cocos2d::RotateBy::create(secondsPerTurn, 360.0f));
  // Keeps the pointer valid for a later init; the destructor gives this reference back.
  rotation_->retain();
  runAction(rotation_);
  return true;
}

}  // namespace qzutil
