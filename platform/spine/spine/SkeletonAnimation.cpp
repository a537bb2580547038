/*
 * Plays animations on a rendered skeleton. Calls by name are resolved against the skeleton data
 * and passed to the animation state, which queues notifications for listeners in pending. Each
 * update advances the state, poses the skeleton, refreshes its world transforms and then delivers
 * those notifications, so listeners see the finished pose.
 */
#include "spine/SkeletonAnimation.h"

#include "base/Log.h"

namespace spine {

SkeletonAnimation* SkeletonAnimation::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData) {
  auto* node = new SkeletonAnimation();
  if (!node->initWithData(skeletonData, ownsSkeletonData)) {
    delete node;
    return nullptr;
  }
  // The caller gets no reference of its own and has to retain the node or add it to a parent to
  // keep it.
  node->autorelease();
  return node;
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
  // The state goes first because it was created from _stateData. The base class destructor runs
  // after both.
  spAnimationState_dispose(_state);
  spAnimationStateData_dispose(_stateData);
}

bool SkeletonAnimation::initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData) {
  if (!SkeletonRenderer::initWithData(skeletonData, ownsSkeletonData)) return false;
  _stateData = spAnimationStateData_create(skeletonData);
  _state = spAnimationState_create(_stateData);
  return true;
}

const spAnimation* SkeletonAnimation::animationNamed(const std::string& name) const {
  const spAnimation* animation = spSkeletonData_findAnimation(_skeletonData, name.c_str());
  if (!animation) {
    cocos2d::log("Spine: skeleton '%s' has no animation '%s'", _skeletonData->name.c_str(), name.c_str());
  }
  return animation;
}

// An unknown name is logged and returns null without touching the track.
spTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
  const spAnimation* animation = animationNamed(name);
  return animation ? spAnimationState_setAnimation(_state, trackIndex, animation, loop) : nullptr;
}

spTrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  const spAnimation* animation = animationNamed(name);
  return animation ? spAnimationState_addAnimation(_state, trackIndex, animation, loop, delay) : nullptr;
}

bool SkeletonAnimation::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration) {
  // Both names are looked up before the test, so each missing one gets its log line.
  const spAnimation* from = animationNamed(fromAnimation);
  const spAnimation* to = animationNamed(toAnimation);
  if (!from || !to) return false;
  spAnimationStateData_setMix(_stateData, from, to, duration);
  return true;
}

spTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
  return spAnimationState_getCurrent(_state, trackIndex);
}

void SkeletonAnimation::clearTracks() { spAnimationState_clearTracks(_state); }

void SkeletonAnimation::clearTrack(int trackIndex) { spAnimationState_clearTrack(_state, trackIndex); }

void SkeletonAnimation::update(float deltaTime) {
  // A listener may drop the last outside reference to this node, for example by removing it from
  // its parent. This reference keeps it alive until release, which may destroy it, so nothing may
  // use the node after that call.
  retain();
  spAnimationState_update(_state, deltaTime * _timeScale);
  spAnimationState_apply(_state, _skeleton);
  spSkeleton_updateWorldTransform(_skeleton);
  tellListeners();
  release();
}

void SkeletonAnimation::tellListeners() {
  std::vector<spNotification> told;
  // Swapping empties pending before any listener runs. Notifications queued by a listener go into
  // the state's own vector, not the one being looped over, and wait for the next delivery.
  told.swap(_state->pending);
  for (spNotification& n : told) {
    // An entry can be disposed between queuing and delivery, so this is checked right before each
    // call.
    if (n.entry->disposed) continue;
    // A copy: the listener may replace or clear itself while it runs.
    if (n.type == SP_ANIMATION_EVENT) {
      const EventListener listener = _eventListener;
      // The event lives in told, which is gone when this function returns; a listener must copy
      // what it wants to keep.
      if (listener) listener(n.entry, &n.event);
    } else {
      const TrackEntryListener listener = _completeListener;
      if (listener) listener(n.entry);
    }
  }
}

}  // namespace spine
