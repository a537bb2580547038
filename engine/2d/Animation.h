#pragma once

#include "base/Ref.h"
#include "base/Vector.h"

namespace cocos2d {

class SpriteFrame;

// One frame of an animation and how many delay units it lasts.
class AnimationFrame : public Ref {
 public:
  static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);

  AnimationFrame() = default;
  ~AnimationFrame() override;

  SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
  void setSpriteFrame(SpriteFrame* frame);
  float getDelayUnits() const { return _delayUnits; }
  void setDelayUnits(float units) { _delayUnits = units; }

 private:
  SpriteFrame* _spriteFrame = nullptr;
  float _delayUnits = 1.0f;
};

// Frames shown one after another, each for delayUnits × delayPerUnit seconds.
class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                           unsigned int loops = 1);

  void addSpriteFrame(SpriteFrame* frame);

  const Vector<AnimationFrame*>& getFrames() const { return _frames; }
  float getDelayPerUnit() const { return _delayPerUnit; }
  void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
  float getTotalDelayUnits() const { return _totalDelayUnits; }
  // Seconds for one pass through the frames.
  float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
  unsigned int getLoops() const { return _loops; }
  void setLoops(unsigned int loops) { _loops = loops; }
  // Whether the sprite goes back to its first frame when the animation ends.
  bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
  void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

  Animation* clone() const;

 private:
  Vector<AnimationFrame*> _frames;
  float _delayPerUnit = 0.0f;
  float _totalDelayUnits = 0.0f;
  unsigned int _loops = 1;
  bool _restoreOriginalFrame = false;
};

}  // namespace cocos2d
