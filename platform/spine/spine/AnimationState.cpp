/*
 * Plays animations on numbered tracks, each a chain of owned entries: the current one, what it
 * mixes from and what is queued behind it. An update moves time on, queues notifications for the
 * keys and ends passed, and hands the track to the next entry when its delay is reached. Applying
 * then rebuilds the pose. Entries that leave a track move to retired, because pending
 * notifications point at them; the next update frees them, so the caller must take pending before
 * that.
 */
#include "spine/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "spine/Pose.h"
#include "spine/Skeleton.h"

namespace {

// Steps of 1/60 s in float add up a hair short of whole seconds; a key counts as passed this
// close to it, so it still fires on the step that reaches its time.
constexpr double kTimeSlack = 1e-5;
// A step longer than this many loops tells only the last ones.
constexpr double kMaxLoopsTold = 100;

// Marks the whole chain, queue and fading entries included, without freeing it; call it before
// takeOver splits the chain up.
void silence(spTrackEntry* entry) {
  for (; entry; entry = entry->next.get()) {
    entry->disposed = true;
    if (entry->mixingFrom) silence(entry->mixingFrom.get());
  }
}

void retire(spAnimationState* state, std::unique_ptr<spTrackEntry> entry) {
  if (entry) state->retired.push_back(std::move(entry));
}

void notify(spAnimationState* state, spTrackEntry* entry, spEventType type, const spEventTimeline::Key* key) {
  spNotification n;
  n.type = type;
  n.entry = entry;
  if (key) {
    n.event.data = key->data;
    n.event.time = key->time;
    n.event.intValue = key->intValue;
    n.event.floatValue = key->floatValue;
    n.event.stringValue = key->stringValue;
  }
  state->pending.push_back(std::move(n));
}

// Raises the keys and ends passed in (from, to]; from < 0 takes in a key at time 0.
void tellPassed(spAnimationState* state, spTrackEntry* entry, double from, double to) {
  const spAnimation* animation = entry->animation;
  const double duration = animation->duration;
  // Both bounds shift by the same slack, so consecutive steps neither miss nor repeat a key: one
  // at 0.5 fires on a step ending at 0.499995, and the step starting there leaves it out.
  const auto passed = [from, to](double at) { return from + kTimeSlack < at && at <= to + kTimeSlack; };
  // A looping animation of no length also takes this branch, which avoids dividing by zero and
  // completes once.
  if (!entry->loop || duration <= 0) {
    for (const auto& key : animation->events.keys) {
      if (passed(key.time)) notify(state, entry, SP_ANIMATION_EVENT, &key);
    }
    if (!entry->completed && to + kTimeSlack >= duration) {
      entry->completed = true;
      notify(state, entry, SP_ANIMATION_COMPLETE, nullptr);
    }
    return;
  }
  const double last = std::floor((to + kTimeSlack) / duration);
  // With a duration of 2, a step from 3.9 to 4.1 looks at loops 0 to 2: a key at 1.95 fires in
  // loop 1, then the end at 4, then a key at 0.05 in loop 2. Starting a loop early is harmless, as
  // passed filters out what lies before from.
  const double first = std::max({0.0, std::floor(from / duration) - 1, last - kMaxLoopsTold});
  for (double loop = first; loop <= last; ++loop) {
    const double start = loop * duration;
    for (const auto& key : animation->events.keys) {
      if (passed(start + key.time)) notify(state, entry, SP_ANIMATION_EVENT, &key);
    }
    if (passed(start + duration)) notify(state, entry, SP_ANIMATION_COMPLETE, nullptr);
  }
}

void advance(spAnimationState* state, spTrackEntry* entry, double delta) {
  if (delta <= 0) return;
  // -1 puts time 0 inside the first step's window; later steps begin where the last one ended.
  const double from = entry->started ? entry->trackTime : -1.0;
  entry->started = true;
  entry->trackTime += delta;
  tellPassed(state, entry, from, entry->trackTime);
}

// The entry that follows takes over the track; the old one is mixed from or let go.
void takeOver(spAnimationState* state, std::unique_ptr<spTrackEntry>& slot, std::unique_ptr<spTrackEntry> entry) {
  std::unique_ptr<spTrackEntry> old = std::move(slot);
  if (old) {
    // Each entry owns the next, so this retires the whole queue. During an update the successor
    // has already been moved out and nothing is left here.
    retire(state, std::move(old->next));
    const float mix = spAnimationStateData_getMix(state->data, old->animation, entry->animation);
    if (mix > 0) {
      // At most two entries mix: if the old one was still fading in, its own predecessor is
      // dropped.
      retire(state, std::move(old->mixingFrom));
      entry->mixDuration = mix;
      entry->mixingFrom = std::move(old);
    } else {
      retire(state, std::move(old));
    }
  }
  slot = std::move(entry);
}

std::unique_ptr<spTrackEntry> newEntry(int trackIndex, const spAnimation* animation, bool loop) {
  auto entry = std::make_unique<spTrackEntry>();
  entry->trackIndex = trackIndex;
  entry->animation = animation;
  entry->loop = loop;
  return entry;
}

}  // namespace

float spTrackEntry::animationTime() const {
  const double duration = animation ? animation->duration : 0;
  if (duration <= 0) return 0;
  // With a duration of 2, 5 s played gives 1, and exactly 4 s gives 0, the start of the next loop.
  if (loop) return static_cast<float>(std::fmod(trackTime, duration));
  return static_cast<float>(std::min(trackTime, duration));
}

spAnimationStateData* spAnimationStateData_create(const spSkeletonData* skeletonData) {
  auto* data = new spAnimationStateData();
  data->skeletonData = skeletonData;
  return data;
}

void spAnimationStateData_dispose(spAnimationStateData* data) { delete data; }

void spAnimationStateData_setMix(spAnimationStateData* data, const spAnimation* from, const spAnimation* to,
                                 float duration) {
  if (!data || !from || !to) return;
  // The pair is ordered: a mix set from one animation to another says nothing about the way back.
  data->mixes[{from, to}] = duration;
}

bool spAnimationStateData_setMixByName(spAnimationStateData* data, const char* fromName, const char* toName,
                                       float duration) {
  if (!data) return false;
  const spAnimation* from = spSkeletonData_findAnimation(data->skeletonData, fromName);
  const spAnimation* to = spSkeletonData_findAnimation(data->skeletonData, toName);
  if (!from || !to) return false;
  spAnimationStateData_setMix(data, from, to, duration);
  return true;
}

float spAnimationStateData_getMix(const spAnimationStateData* data, const spAnimation* from, const spAnimation* to) {
  if (!data) return 0;
  const auto found = data->mixes.find({from, to});
  return found == data->mixes.end() ? data->defaultMix : found->second;
}

spAnimationState* spAnimationState_create(spAnimationStateData* data) {
  auto* state = new spAnimationState();
  state->data = data;
  return state;
}

void spAnimationState_dispose(spAnimationState* state) { delete state; }

void spAnimationState_update(spAnimationState* state, float delta) {
  if (!state) return;
  // Comes before the step check, so an update that moves nothing frees them too.
  state->retired.clear();
  const double step = static_cast<double>(delta) * state->timeScale;
  // Written this way round, the test turns away a NaN step as well.
  if (!(step > 0)) return;
  for (auto& [index, slot] : state->tracks) {
    spTrackEntry* entry = slot.get();
    if (!entry) continue;
    const double own = step * entry->timeScale;
    advance(state, entry, own);
    // A loop, since one long step may pass several short entries. With time scales of 1, an entry
    // at 0.9 s, a step of 0.2 and a delay of 1 leave 0.1, which the successor plays at once.
    while (entry->next && entry->trackTime + kTimeSlack >= entry->next->delay) {
      // The slack can start the successor a hair early, which would make this negative.
      const double leftover = std::max(0.0, entry->trackTime - entry->next->delay);
      takeOver(state, slot, std::move(entry->next));
      entry = slot.get();
      entry->mixTime = static_cast<float>(leftover);
      advance(state, entry, leftover * entry->timeScale);
    }
    if (entry->mixingFrom) {
      // Time is moved directly, not through advance, so a fading entry raises nothing more.
      entry->mixingFrom->trackTime += own;
      entry->mixTime += static_cast<float>(own);
      if (entry->mixTime >= entry->mixDuration) retire(state, std::move(entry->mixingFrom));
    }
  }
}

void spAnimationState_apply(spAnimationState* state, spSkeleton* skeleton) {
  if (!state || !skeleton) return;
  // Timelines leave what they do not key as it is, so without this the last frame's values would
  // linger.
  spSkeleton_setToSetupPose(skeleton);
  for (const auto& [index, entry] : state->tracks) {
    if (!entry) continue;
    if (!entry->mixingFrom || entry->mixDuration <= 0) {
      spAnimation_apply(entry->animation, skeleton, entry->animationTime(), 1);
      continue;
    }
    // Both entries pose the skeleton from what the tracks below left, and the result lies between
    // them: what only one of them keys moves between its value and the one below.
    const spPose below = spPose::of(skeleton);
    spAnimation_apply(entry->mixingFrom->animation, skeleton, entry->mixingFrom->animationTime(), 1);
    const spPose from = spPose::of(skeleton);
    // Otherwise the new animation would build on the old one's result, and what only the old one
    // keys would not fade.
    below.restore(skeleton);
    spAnimation_apply(entry->animation, skeleton, entry->animationTime(), 1);
    from.blendInto(skeleton, std::min(1.0f, entry->mixTime / entry->mixDuration));
  }
}

spTrackEntry* spAnimationState_setAnimation(spAnimationState* state, int trackIndex, const spAnimation* animation,
                                            bool loop) {
  if (!state || !animation) return nullptr;
  std::unique_ptr<spTrackEntry>& slot = state->tracks[trackIndex];
  silence(slot.get());
  takeOver(state, slot, newEntry(trackIndex, animation, loop));
  // The state keeps ownership; once the entry is retired, the next update frees it.
  return slot.get();
}

spTrackEntry* spAnimationState_addAnimation(spAnimationState* state, int trackIndex, const spAnimation* animation,
                                            bool loop, float delay) {
  if (!state || !animation) return nullptr;
  const auto found = state->tracks.find(trackIndex);
  if (found == state->tracks.end() || !found->second) {
    return spAnimationState_setAnimation(state, trackIndex, animation, loop);
  }
  spTrackEntry* last = found->second.get();
  while (last->next) last = last->next.get();
  last->next = newEntry(trackIndex, animation, loop);
  // A looping entry of 2 s with no delay given hands over after its first loop.
  last->next->delay = delay > 0 ? delay : last->animation->duration;
  return last->next.get();
}

void spAnimationState_clearTracks(spAnimationState* state) {
  if (!state) return;
  for (auto& [index, slot] : state->tracks) {
    silence(slot.get());
    retire(state, std::move(slot));
  }
  state->tracks.clear();
}

void spAnimationState_clearTrack(spAnimationState* state, int trackIndex) {
  if (!state) return;
  const auto found = state->tracks.find(trackIndex);
  if (found == state->tracks.end()) return;
  // Must come before the move, which leaves the slot empty.
  silence(found->second.get());
  retire(state, std::move(found->second));
  state->tracks.erase(found);
}

spTrackEntry* spAnimationState_getCurrent(const spAnimationState* state, int trackIndex) {
  if (!state) return nullptr;
  const auto found = state->tracks.find(trackIndex);
  return found == state->tracks.end() ? nullptr : found->second.get();
}
