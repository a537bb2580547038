#pragma once

#include <functional>
#include <string>

#include "spine/AnimationState.h"
#include "spine/SkeletonRenderer.h"

namespace spine {

typedef std::function<void(spTrackEntry* entry, spEvent* event)> EventListener;
typedef std::function<void(spTrackEntry* entry)> TrackEntryListener;

// A skeleton renderer that plays animation tracks. Each update advances the tracks by the
// seconds times the time scale, poses the skeleton from its setup pose, then tells the listeners
// what the step raised, in track order and then time order. Listeners may change the animations,
// the listeners or the node's place in the scene, even release the node: it stays alive until
// its update ends.
class SkeletonAnimation : public SkeletonRenderer {
 public:
  static SkeletonAnimation* createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData = false);

  ~SkeletonAnimation() override;

  bool initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData) override;
  void update(float deltaTime) override;

  // Shown from the next update. An animation the skeleton lacks is logged, gives null and leaves
  // the track as it is.
  spTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
  spTrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
  // False (logged) when either animation is missing.
  bool setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
  spTrackEntry* getCurrent(int trackIndex = 0) const;
  // Nothing more is told of the cleared entries; the setup pose shows from the next update.
  void clearTracks();
  void clearTrack(int trackIndex = 0);

  void setEventListener(const EventListener& listener) { _eventListener = listener; }
  void setCompleteListener(const TrackEntryListener& listener) { _completeListener = listener; }

  spAnimationState* getState() const { return _state; }

 protected:
  SkeletonAnimation();

 private:
  const spAnimation* animationNamed(const std::string& name) const;
  void tellListeners();

  spAnimationStateData* _stateData = nullptr;
  spAnimationState* _state = nullptr;
  EventListener _eventListener;
  TrackEntryListener _completeListener;
};

}  // namespace spine
