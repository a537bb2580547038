#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "spine/Animation.h"
#include "spine/SkeletonData.h"

// Tracks of animations playing on a skeleton. Each update advances the entries, queues what their
// keys and ends raise, and lets the next queued entry take over; apply() then poses the skeleton
// from the setup pose, track by track in ascending index, so a later track wins on what it keys.

struct spSkeleton;

struct spAnimationStateData {
  const spSkeletonData* skeletonData = nullptr;
  float defaultMix = 0;
  std::map<std::pair<const spAnimation*, const spAnimation*>, float> mixes;
};

spAnimationStateData* spAnimationStateData_create(const spSkeletonData* skeletonData);
void spAnimationStateData_dispose(spAnimationStateData* data);
void spAnimationStateData_setMix(spAnimationStateData* data, const spAnimation* from, const spAnimation* to,
                                 float duration);
// False when either animation does not exist.
bool spAnimationStateData_setMixByName(spAnimationStateData* data, const char* fromName, const char* toName,
                                       float duration);
float spAnimationStateData_getMix(const spAnimationStateData* data, const spAnimation* from, const spAnimation* to);

enum spEventType { SP_ANIMATION_EVENT, SP_ANIMATION_COMPLETE };

struct spTrackEntry {
  int trackIndex = 0;
  const spAnimation* animation = nullptr;
  bool loop = false;
  // Seconds into the entry before this one at which this one starts.
  float delay = 0;
  float timeScale = 1;
  // Seconds played (summed in double, so 60 steps a second add up to whole seconds).
  double trackTime = 0;
  bool started = false;
  bool completed = false;
  // Replaced or cleared by a call: what it raised but has not been told yet is dropped.
  bool disposed = false;
  float mixTime = 0;
  float mixDuration = 0;
  std::unique_ptr<spTrackEntry> mixingFrom;
  std::unique_ptr<spTrackEntry> next;
  void* rendererObject = nullptr;

  // Where in its animation the entry is: wrapped for a loop, held at the end otherwise.
  float animationTime() const;
};

struct spNotification {
  spEventType type = SP_ANIMATION_EVENT;
  spTrackEntry* entry = nullptr;
  spEvent event;
};

struct spAnimationState {
  spAnimationStateData* data = nullptr;
  float timeScale = 1;
  std::map<int, std::unique_ptr<spTrackEntry>> tracks;
  // Entries that left their track; kept until the next update, so what they raised can still be
  // told with them.
  std::vector<std::unique_ptr<spTrackEntry>> retired;
  // Raised by the last updates in track order, then time order; the caller takes them.
  std::vector<spNotification> pending;
};

// The state does not own data.
spAnimationState* spAnimationState_create(spAnimationStateData* data);
void spAnimationState_dispose(spAnimationState* state);
// Advances every track by delta × the state's time scale; 0 (or less) moves nothing and raises
// nothing.
void spAnimationState_update(spAnimationState* state, float delta);
void spAnimationState_apply(spAnimationState* state, spSkeleton* skeleton);
// Replaces the track's entry and its queue; mixes from the old one when a mix time is set.
spTrackEntry* spAnimationState_setAnimation(spAnimationState* state, int trackIndex, const spAnimation* animation,
                                            bool loop);
// Queues behind the track's last entry: it starts delay seconds into that entry, or at its end
// when delay <= 0. On an empty track it starts at once.
spTrackEntry* spAnimationState_addAnimation(spAnimationState* state, int trackIndex, const spAnimation* animation,
                                            bool loop, float delay);
void spAnimationState_clearTracks(spAnimationState* state);
void spAnimationState_clearTrack(spAnimationState* state, int trackIndex);
spTrackEntry* spAnimationState_getCurrent(const spAnimationState* state, int trackIndex);
