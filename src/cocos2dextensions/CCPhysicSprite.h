#pragma once

#include "2d/Sprite.h"

// A sprite that flies under gravity (particles, smoke puffs), optionally turned along its path.
// It flies until its owner removes it.
class CCPhysicSprite : public cocos2d::Sprite {
 public:
  // Null when the frame is not in the shared cache.
  static CCPhysicSprite* spriteWithSpriteFrameName(const char* name);
  ~CCPhysicSprite() override = default;

  void setDvx(float dvx) { dvx_ = dvx; }
  void setDvy(float dvy) { dvy_ = dvy; }
  float getDvx() const { return dvx_; }
  float getDvy() const { return dvy_; }
  void setGravity(float gravity) { gravity_ = gravity; }
  // Points per second (y up) and points per second squared.
  void setStartMovment(float dvx, float dvy, float gravity, bool rotateAlongPath);
  // Re-centres the anchor without a visible jump and starts the flight.
  void startJump();
  void update(float dt) override;

  // The heading in degrees (clockwise, [0, 360]) of a sprite moving at (dvx, dvy).
  static float rotationAlongPath(float dvx, float dvy);

 protected:
  CCPhysicSprite() = default;

 private:
  float dvx_ = 0.0f;
  float dvy_ = 0.0f;
  float gravity_ = 0.0f;
  bool rotateAlongPath_ = false;
};
