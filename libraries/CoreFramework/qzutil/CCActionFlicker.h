#pragma once

#include "actions/ActionInterval.h"

namespace qzutil {

// Blinks its target: every update step flips the node's visibility, the first step showing it.
// How often it blinks follows the frame rate, not the duration; the duration only says for how long.
class CCActionFlicker : public cocos2d::ActionInterval {
 public:
  static CCActionFlicker* createWithDuration(float seconds);
  static CCActionFlicker* actionWithDuration(float seconds) { return createWithDuration(seconds); }

  void update(float t) override;

 private:
  bool visible_ = false;
};

}  // namespace qzutil
