#pragma once

#include "2d/Node.h"

namespace cocos2d {
class Sequence;
}  // namespace cocos2d

// Engine actions several parts of the match interface run alike.
class SharedAnimations : public cocos2d::Node {
 public:
  // One pass of a red pulse: tint to black in duration, back to red in duration (both eased
  // sine in-out), then wait for delay. Autoreleased; the caller repeats it as it likes.
  static cocos2d::Sequence* PulsatingRed(float duration, float delay);
};
