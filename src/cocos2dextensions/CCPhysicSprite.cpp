/*
 * Makes a sprite from a cached frame and moves it in simple ballistic steps. setStartMovment only
 * stores the speeds, startJump centres the anchor and schedules update, and each update changes
 * the speed, then the position, then the heading if asked for.
 */
#include "cocos2dextensions/CCPhysicSprite.h"

#include <cmath>

#include "2d/SpriteFrameCache.h"
#include "base/Log.h"

namespace {

// Degrees per radian as the flight has always been tuned with (not 180 / pi).
constexpr float kDegreesPerRadian = 57.30294f;

}  // namespace

CCPhysicSprite* CCPhysicSprite::spriteWithSpriteFrameName(const char* name) {
  cocos2d::SpriteFrame* frame = name ? cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
  if (!frame) {
    cocos2d::log("CCPhysicSprite: frame '%s' is not in the sprite-frame cache", name ? name : "");
    return nullptr;
  }
  auto* sprite = new CCPhysicSprite();
  if (!sprite->initWithSpriteFrame(frame)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

void CCPhysicSprite::setStartMovment(float dvx, float dvy, float gravity, bool rotateAlongPath) {
  dvx_ = dvx;
  dvy_ = dvy;
  gravity_ = gravity;
  rotateAlongPath_ = rotateAlongPath;
}

void CCPhysicSprite::startJump() {
  const cocos2d::Size& size = getContentSize();
  const cocos2d::Vec2& anchor = getAnchorPoint();
  // A sprite 40 points wide with anchor x 0 moves 20 to the right, making up for the anchor's
  // shift to the middle.
  setPosition(getPositionX() + size.width * (0.5f - anchor.x), getPositionY() + size.height * (0.5f - anchor.y));
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  scheduleUpdate();
}

// Measured clockwise from straight down: (-10, -10) gives about 45, (10, 10) about 225 and (10,
// -10) about 315. A dvy of 0 enters no branch, so nothing is divided by zero.
float CCPhysicSprite::rotationAlongPath(float dvx, float dvy) {
  float rotation = 0.0f;
  if (dvy > 0.0f) {
    rotation = std::atan(dvx / dvy) * kDegreesPerRadian + 180.0f;
  } else if (dvy < 0.0f && dvx < 0.0f) {
    rotation = std::atan(dvx / dvy) * kDegreesPerRadian;
  } else if (dvy < 0.0f && dvx > 0.0f) {
    rotation = std::atan(dvx / dvy) * kDegreesPerRadian + 360.0f;
  }
  while (rotation > 360.0f) rotation -= 360.0f;
  while (rotation < 0.0f) rotation += 360.0f;
  return rotation;
}

void CCPhysicSprite::update(float dt) {
  // The new speed counts in the same frame: from 100 with gravity 200 and dt 0.25, dvy becomes 50
  // and the sprite rises 12.5.
  dvy_ -= gravity_ * dt;
  setPosition(getPositionX() + dvx_ * dt, getPositionY() + dvy_ * dt);
  if (rotateAlongPath_) setRotation(rotationAlongPath(dvx_, dvy_));
}
