/*
 * Turns the progress of an interval action into sprite frames. Setting up from an Animation works
 * out where in a loop each frame begins. Starting resets the playback cursor, and update then
 * moves it past the boundaries already reached. If the animation asks for it, the frame shown
 * before the start is kept and put back on stop.
 */
#include "actions/Animate.h"

#include <cmath>

#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"

namespace cocos2d {

Animate* Animate::create(Animation* animation) {
  auto* animate = new Animate();
  if (animate->initWithAnimation(animation)) {
    animate->autorelease();
    return animate;
  }
  delete animate;
  return nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) return false;
  const float loopDuration = animation->getDuration();
  if (!ActionInterval::initWithDuration(loopDuration * static_cast<float>(animation->getLoops()))) return false;
  // Retaining before the release keeps the animation alive when it is the one already held.
  animation->retain();
  if (_animation) _animation->release();
  _animation = animation;

  _splitTimes.clear();
  const float total = animation->getTotalDelayUnits();
  float accumulated = 0.0f;
  for (AnimationFrame* frame : animation->getFrames()) {
    // With delay units 1, 2 and 1 and a total of 4, the starts are 0, 0.25 and 0.75. A total of
    // zero avoids the division and puts every start at 0.
    _splitTimes.push_back(total > 0.0f ? accumulated / total : 0.0f);
    accumulated += frame->getDelayUnits();
  }
  return true;
}

Animate::~Animate() {
  if (_animation) _animation->release();
  if (_originalFrame) _originalFrame->release();
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A second start drops the frame kept by the run before, so its reference isn't leaked.
  if (_originalFrame) _originalFrame->release();
  _originalFrame = nullptr;
  if (auto* sprite = dynamic_cast<Sprite*>(target)) {
    if (_animation->getRestoreOriginalFrame()) {
      _originalFrame = sprite->getSpriteFrame();
      if (_originalFrame) _originalFrame->retain();
    }
  }
  _nextFrame = 0;
  _currentFrameIndex = -1;
  _executedLoops = 0;
}

void Animate::stop() {
  if (_originalFrame && _animation->getRestoreOriginalFrame()) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setSpriteFrame(_originalFrame);
  }
  ActionInterval::stop();
}

void Animate::update(float t) {
  const unsigned int loops = _animation->getLoops();
  if (t < 1.0f && loops > 1) {
    // With 3 loops, t = 0.5 becomes 1.5: the second loop has begun, so the cursor goes back to the
    // first frame. t = 1 is not wrapped, because that would give 0 and lose the last frames.
    t *= static_cast<float>(loops);
    const auto loop = static_cast<unsigned int>(t);
    if (loop > _executedLoops) {
      _nextFrame = 0;
      ++_executedLoops;
    }
    t = std::fmod(t, 1.0f);
  }
  auto* sprite = dynamic_cast<Sprite*>(_target);
  const Vector<AnimationFrame*>& frames = _animation->getFrames();
  const int count = static_cast<int>(frames.size());
  // A long step sets several frames in turn, and the last one reached stays visible.
  for (int i = _nextFrame; i < count; ++i) {
    if (_splitTimes[static_cast<size_t>(i)] > t) break;
    if (sprite) sprite->setSpriteFrame(frames.at(i)->getSpriteFrame());
    _currentFrameIndex = i;
    _nextFrame = i + 1;
  }
}

Animate* Animate::clone() const { return Animate::create(_animation); }

Animate* Animate::reverse() const {
  Animation* reversed = Animation::create();
  const Vector<AnimationFrame*>& frames = _animation->getFrames();
  for (ssize_t i = frames.size() - 1; i >= 0; --i) reversed->addSpriteFrame(frames.at(i)->getSpriteFrame());
  reversed->setDelayPerUnit(_animation->getDelayPerUnit());
  reversed->setLoops(_animation->getLoops());
  reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
  return Animate::create(reversed);
}

}  // namespace cocos2d
