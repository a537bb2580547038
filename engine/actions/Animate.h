#pragma once

#include <vector>

#include "actions/ActionInterval.h"

namespace cocos2d {

class Animation;
class SpriteFrame;

// Plays an Animation on a Sprite: each frame is shown from its boundary on,
// the first one at t = 0. Lasts the animation's duration times its loops.
class Animate : public ActionInterval {
 public:
  // Null for a null animation.
  static Animate* create(Animation* animation);
  bool initWithAnimation(Animation* animation);

  ~Animate() override;

  Animation* getAnimation() const { return _animation; }
  int getCurrentFrameIndex() const { return _currentFrameIndex; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  Animate* reverse() const override;

 protected:
  Animate() = default;

  Animation* _animation = nullptr;
  // Start of each frame as a fraction of one loop.
  std::vector<float> _splitTimes;
  int _nextFrame = 0;
  int _currentFrameIndex = -1;
  unsigned int _executedLoops = 0;
  SpriteFrame* _originalFrame = nullptr;
};

}  // namespace cocos2d
