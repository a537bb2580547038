/*
 * Samples an animation's keys at a given time and blends the result into the skeleton.
 * spAnimation_apply runs the timelines in stored order; each finds its key with keyAt and, once
 * time has reached the first one, writes to its bone, its slot or the draw order. Bone and colour
 * timelines interpolate between neighbouring keys through spCurveKeys, while attachments and draw
 * order switch at the key. Bone and slot indices must fit the skeleton.
 */
#include "spine/Animation.h"

#include "spine/Skeleton.h"

namespace {

// The last key at or before time; -1 before the first key.
template <typename Key>
int keyAt(const std::vector<Key>& keys, float time) {
  int found = -1;
  // The scan stops at the first later key, so keys must be in ascending time; of several at one
  // time the last counts.
  for (size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) found = static_cast<int>(i);
  return found;
}

float mix(float from, float to, float alpha) { return from + (to - from) * alpha; }

}  // namespace

bool spCurveKeys::sample(float time, int count, float* out) const {
  const int i = keyAt(keys, time);
  if (i < 0) return false;
  const Key& key = keys[static_cast<size_t>(i)];
  const bool last = static_cast<size_t>(i) + 1 == keys.size();
  // Past the last key there is nothing to move towards, so its values hold.
  if (last || key.curve == SP_CURVE_STEPPED) {
    for (int v = 0; v < count; ++v) out[v] = key.values[v];
    return true;
  }
  const Key& next = keys[static_cast<size_t>(i) + 1];
  const float span = next.time - key.time;
  // Keys of 10 at 1 s and 30 at 2 s give t = 0.25 and the value 15 at 1.25 s.
  const float t = span > 0 ? (time - key.time) / span : 1.0f;
  for (int v = 0; v < count; ++v) out[v] = mix(key.values[v], next.values[v], t);
  return true;
}

void spBoneTimeline::apply(spSkeleton* skeleton, float time, float alpha) const {
  float v[2] = {};
  if (!frames.sample(time, kind == SP_TIMELINE_ROTATE ? 1 : 2, v)) return;
  spBone& bone = skeleton->bones[static_cast<size_t>(boneIndex)];
  const spBoneData& setup = *bone.data;
  switch (kind) {
    case SP_TIMELINE_TRANSLATE:
      // Key values are offsets: setup x 5 and key 10 aim at 15, and alpha 0.5 moves a bone at 5 to
      // 10.
      bone.x = mix(bone.x, setup.x + v[0], alpha);
      bone.y = mix(bone.y, setup.y + v[1], alpha);
      break;
    case SP_TIMELINE_ROTATE:
      bone.rotation = mix(bone.rotation, setup.rotation + v[0], alpha);
      break;
    case SP_TIMELINE_SCALE:
      bone.scaleX = mix(bone.scaleX, setup.scaleX * v[0], alpha);
      bone.scaleY = mix(bone.scaleY, setup.scaleY * v[1], alpha);
      break;
  }
}

void spColorTimeline::apply(spSkeleton* skeleton, float time, float alpha) const {
  float v[4] = {};
  if (!frames.sample(time, 4, v)) return;
  spSlot& slot = skeleton->slots[static_cast<size_t>(slotIndex)];
  slot.r = mix(slot.r, v[0], alpha);
  slot.g = mix(slot.g, v[1], alpha);
  slot.b = mix(slot.b, v[2], alpha);
  slot.a = mix(slot.a, v[3], alpha);
}

// Discrete keys cannot be blended: the entry being mixed in takes over at once.
void spAttachmentTimeline::apply(spSkeleton* skeleton, float time, float alpha) const {
  const int i = keyAt(keys, time);
  if (i < 0 || alpha <= 0) return;
  const std::string& name = keys[static_cast<size_t>(i)].name;
  spSlot& slot = skeleton->slots[static_cast<size_t>(slotIndex)];
  slot.attachment = name.empty() ? nullptr : spSkeleton_getAttachmentForSlotIndex(skeleton, slotIndex, name.c_str());
}

void spDrawOrderTimeline::apply(spSkeleton* skeleton, float time, float alpha) const {
  const int i = keyAt(keys, time);
  if (i < 0 || alpha <= 0) return;
  const std::vector<int>& order = keys[static_cast<size_t>(i)].order;
  for (size_t k = 0; k < skeleton->drawOrder.size(); ++k) {
    // An order that is not empty must list a slot for each draw position.
    const size_t slot = order.empty() ? k : static_cast<size_t>(order[k]);
    skeleton->drawOrder[k] = &skeleton->slots[slot];
  }
}

void spAnimation_apply(const spAnimation* animation, spSkeleton* skeleton, float time, float alpha) {
  if (!animation || !skeleton) return;
  for (const auto& timeline : animation->timelines) timeline->apply(skeleton, time, alpha);
}
