/*
 * Builds animations and their frames as autoreleased objects, so a caller that keeps one must
 * retain it. Each frame holds its own reference to its sprite frame, and the animation keeps a
 * running sum of delay units beside its frame list.
 */
#include "2d/Animation.h"

#include "2d/SpriteFrame.h"

namespace cocos2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
  auto* frame = new AnimationFrame();
  frame->setSpriteFrame(spriteFrame);
  frame->_delayUnits = delayUnits;
  frame->autorelease();
  return frame;
}

AnimationFrame::~AnimationFrame() {
  if (_spriteFrame) _spriteFrame->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
  if (frame == _spriteFrame) return;
  if (frame) frame->retain();
  if (_spriteFrame) _spriteFrame->release();
  _spriteFrame = frame;
}

Animation* Animation::create() {
  auto* animation = new Animation();
  animation->autorelease();
  return animation;
}

// Every frame lasts one unit here: three frames at 0.1 s make a pass of 0.3 s. Null frames are
// skipped and add no time.
Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->_delayPerUnit = delayPerUnit;
  animation->_loops = loops;
  return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  _frames.pushBack(AnimationFrame::create(frame, 1.0f));
  _totalDelayUnits += 1.0f;
}

Animation* Animation::clone() const {
  Animation* copy = create();
  for (AnimationFrame* frame : _frames) {
    // New frame objects share the sprite frames; addSpriteFrame() would reset each delay to one
    // unit.
    copy->_frames.pushBack(AnimationFrame::create(frame->getSpriteFrame(), frame->getDelayUnits()));
  }
  copy->_totalDelayUnits = _totalDelayUnits;
  copy->_delayPerUnit = _delayPerUnit;
  copy->_loops = _loops;
  copy->_restoreOriginalFrame = _restoreOriginalFrame;
  return copy;
}

}  // namespace cocos2d
