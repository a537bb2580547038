#pragma once

#include "2d/Sprite.h"

namespace cocos2d {
class Action;
}

namespace qzutil {

// A busy indicator: a sprite that turns clockwise for as long as it lives.
class CCSpinner : public cocos2d::Sprite {
 public:
  // Null when the frame is not in the sprite-frame cache or the speed is not positive.
  static CCSpinner* create(const char* frameName, float secondsPerTurn);

  ~CCSpinner() override;

  bool initWithImageAndSpeed(const char* frameName, float secondsPerTurn);

 private:
  cocos2d::Action* rotation_ = nullptr;
};

}  // namespace qzutil
