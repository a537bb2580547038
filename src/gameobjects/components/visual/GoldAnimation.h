#pragma once

#include "base/Ref.h"

namespace cocos2d {
class Node;
}

// The floating "+amount" and coin over a tile when gold is earned in combat or granted by a
// mission. One per match: the match teardown purges it.
class GoldAnimation : public cocos2d::Ref {
 public:
  static GoldAnimation* sharedInstance();
  static void purgeInstance();

  // Nothing while a turn is computed without animation ("animation.speed" 0).
  void showAnimation(int tileX, int tileY, int amount);
  void playSound();
  void removeFromTile(cocos2d::Node* node);

 private:
  GoldAnimation() = default;
  static GoldAnimation* instance_;
};
