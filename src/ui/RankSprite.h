#pragma once

#include "2d/Sprite.h"

// The rank insignia of the player's experience, with one star more than the stars earned.
class RankSprite : public cocos2d::Sprite {
 public:
  // Autoreleased, or null when the rank's frame is missing.
  static RankSprite* createWithProfileData();
  bool initWithProfileData();

 protected:
  RankSprite() = default;
};
